// The sticky date of the entry grids: a new row takes the date remembered (the last one accepted)
// when it is begun away from the date column, or with the space bar in it; a row begun with any
// other key in the date column, or with the mouse, leaves the date to the user. The grid raises
// its new-row event before it tells the key of the row's first edit, so a row begun in the date
// column waits for that key.
#pragma once

#include <QDate>

namespace grid {
class DataGrid;
}

class FechaFilaNueva {
public:
    explicit FechaFilaNueva(const QDate& inicial = QDate()) : m_fecha(inicial) {}

    const QDate& fecha() const { return m_fecha; }
    void recordar(const QDate& fecha) { m_fecha = fecha; }

    // A new row begins on the grid's current column. True when the date was put in column 0.
    bool filaNueva(grid::DataGrid& grilla);
    // The first edit of the row begins (column, key; 0 for none). True when the date was put.
    bool edicion(grid::DataGrid& grilla, int col, int tecla);

private:
    bool poner(grid::DataGrid& grilla);

    QDate m_fecha;
    bool m_pendiente = false;
};
