// The settings a layout gives a column of the entry grid, in one call: width (twips), caption,
// heading and cell alignment, hidden, read-only, number format; and the computed columns that a
// layout inserts after binding.
#pragma once

#include <QString>

namespace grid {
class Column;
class DataGrid;
} // namespace grid

namespace ColumnasGrilla {

enum Ajuste : unsigned {
    Centrado = 1,        // heading centred
    Izquierda = 2,       // cells left-aligned
    CeldaCentrada = 4,   // cells centred
    Oculta = 8,
    SoloLectura = 16,
    VaciaNula = 32,      // an emptied cell is stored as Null
};

// `ancho` 0 keeps the grid's width; a null caption keeps the field's name.
grid::Column& ajustar(grid::DataGrid& g, int col, int ancho, const QString& caption, unsigned ajustes = Centrado,
                      const QString& formato = QString());
// A computed column inserted at a position, made visible unless it is to stay hidden.
grid::Column& agregar(grid::DataGrid& g, int pos, const QString& caption, int ancho, unsigned ajustes = Centrado);

inline constexpr const char* FormatoFecha = "dd-MMM-yyyy";

} // namespace ColumnasGrilla
