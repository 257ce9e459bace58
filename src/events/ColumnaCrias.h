// How the piglet dialogs lay out a column of their grid: caption, width, alignment and whether
// it can be edited. A caption wider than the width asked for widens the column.
#pragma once

#include <QString>

namespace grid {
class DataGrid;
}

namespace ColumnaCrias {

void disponer(grid::DataGrid& grilla, int columna, const QString& titulo, int anchoTwips, int alineacion,
              bool bloqueada);
// The sex of the piglet, shown through its list and never edited.
void disponerSexo(grid::DataGrid& grilla, int columna);
// Widens the grid's window, when needed, so that every shown column is in view.
void ajustarVentana(grid::DataGrid& grilla);

} // namespace ColumnaCrias
