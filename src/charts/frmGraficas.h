// The chart window of the animal record's weight, body-condition and lactation charts (and of
// the listing monitors): a double click on the chart swaps its series between lines and bars.
// Closing it takes it out of the registry of open chart windows.
#pragma once

#include "charts/VentanaGrafica.h"

class frmGraficas : public VentanaGrafica {
    Q_OBJECT
public:
    explicit frmGraficas(QWidget* parent = nullptr);

    // The kind of chart: 0 pregnancy-check monitor, 1 mastitis monitor, 2 weight chart,
    // 3 body-condition chart, 4 and 5 report charts.
    int m_Tipo = 0;
    // The style its series have now: 0 lines, 1 bars.
    int m_EstiloGrafico = 0;

    void MyChart_DblClick();

protected:
    void closeEvent(QCloseEvent* evento) override;
};
