// The chart window of points by category (the reproduction and health charts of the animal
// record), with its legend shown. Closing it takes it out of the registry of open chart windows.
#pragma once

#include "charts/VentanaGrafica.h"

class frmGraficaXYPuntos : public VentanaGrafica {
    Q_OBJECT
public:
    explicit frmGraficaXYPuntos(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* evento) override;
};
