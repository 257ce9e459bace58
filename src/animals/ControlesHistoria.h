// The controls of the animal window's history pages: the measures page (`picHistoria(2)`: its
// grid, chart and no-data label), the lists page (`picHistoria(3)`: the shared grid of
// treatments and fertility, the health chart button and the stays grid) and the parity event
// edit view (`picHistoria(6)`). Only the wings that fill or read them include this header.
#pragma once

class QLabel;
class QPushButton;
namespace charts {
class ChartControl;
}
namespace grid {
class DataGrid;
}

struct ControlesHistoria {
    grid::DataGrid* grdAlturaSacro;
    charts::ChartControl* ChartPerimetro;
    QLabel* LabelNoGraf;

    grid::DataGrid* grdDatos;
    QPushButton* cmdGrafSalud;
    grid::DataGrid* grdLocaliza;

    grid::DataGrid* grdEditar;
};
