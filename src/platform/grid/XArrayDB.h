// A two-dimensional array of values with its own lower and upper bounds, the storage of unbound
// grids. Redimensioning keeps the contents of the cells that the old and new bounds share.
#pragma once

#include "platform/core/Variant.h"

#include <vector>

namespace grid {

class XArrayDB {
public:
    XArrayDB() = default;
    XArrayDB(int filaInicial, int filaFinal, int columnaInicial, int columnaFinal);

    // New bounds (an upper bound below its lower bound leaves no element in that dimension).
    void ReDim(int filaInicial, int filaFinal, int columnaInicial, int columnaFinal);
    // Bounds and sizes: dimension 1 is the rows, 2 the columns; 9 for another dimension.
    int LowerBound(int dimension) const;
    int UpperBound(int dimension) const;
    int Count(int dimension) const;

    // A cell by its indices within the bounds; 9 outside them.
    Variant Value(int fila, int columna) const;
    void setValue(int fila, int columna, const Variant& valor);

    // Rows inserted before (or deleted at) an index; the bounds follow.
    void InsertRows(int fila, int cuantas = 1);
    void DeleteRows(int fila, int cuantas = 1);
    void Clear();

private:
    size_t posicion(int fila, int columna) const;

    int m_fila0 = 0;
    int m_filas = 0;
    int m_col0 = 0;
    int m_cols = 0;
    std::vector<Variant> m_celdas;
};

} // namespace grid
