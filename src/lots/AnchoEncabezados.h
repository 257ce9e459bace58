// Column widths are given in twips of the classic screen font; with a larger font a heading may
// not fit its width. A column whose heading would be cut is widened to show it whole.
#pragma once

namespace grid {
class DataGrid;
}

void ensancharAEncabezados(grid::DataGrid& grilla);
