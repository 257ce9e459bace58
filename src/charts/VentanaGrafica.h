// What the chart windows share: the chart control `MyChart` at the window's inner size with a
// row of buttons under it, and the caption, which is also the window's key among the open
// chart windows.
#pragma once

#include <QWidget>

class QHBoxLayout;
class QPushButton;
namespace charts {
class ChartControl;
}

class VentanaGrafica : public QWidget {
    Q_OBJECT
public:
    charts::ChartControl* MyChart;

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    // Shows the window without blocking (inside the main window when there is one).
    void Show();

protected:
    VentanaGrafica(const QString& nombre, QWidget* parent);
    QPushButton* agregarBoton(const QString& nombre, const QString& titulo);
    QHBoxLayout* m_botones;
};
