// The generic chart window: the chart, the button "Ver datos" and the status bar. Closing it
// tells whoever follows it (with its caption); a follower may keep it open.
#pragma once

#include "charts/VentanaGrafica.h"

namespace controls {
class StatusBar;
}

class frmGraficasXY : public VentanaGrafica {
    Q_OBJECT
public:
    explicit frmGraficasXY(QWidget* parent = nullptr);

    controls::StatusBar* sbGrafica;

signals:
    void OnUnload(const QString& caption, bool& cancel);

protected:
    void closeEvent(QCloseEvent* evento) override;
};
