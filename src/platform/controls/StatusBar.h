// A status bar of keyed panels, each a text with a width in twips. A new bar carries the panel
// "Mensajes", where the program shows its messages.
#pragma once

#include <QStatusBar>
#include <vector>

class QLabel;

namespace controls {

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    void PanelsClear();
    // Adds a panel at the end; 35602 when the key is in use. Returns its 0-based position.
    int PanelsAdd(const QString& clave, const QString& texto = QString(), int anchoTwips = 1440);
    int PanelsCount() const { return static_cast<int>(m_paneles.size()); }
    // Panel position by key, -1 when none.
    int indiceDeClave(const QString& clave) const;

    // Text and width of a panel by key; 35601 when there is no such panel.
    QString PanelText(const QString& clave) const;
    void setPanelText(const QString& clave, const QString& texto);
    int PanelWidth(const QString& clave) const;
    void setPanelWidth(const QString& clave, int anchoTwips);

private:
    struct Panel {
        QString clave;
        QLabel* etiqueta;
        int ancho;
    };
    const Panel& panel(const QString& clave) const;
    std::vector<Panel> m_paneles;
};

} // namespace controls
