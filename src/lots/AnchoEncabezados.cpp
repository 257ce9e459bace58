#include "lots/AnchoEncabezados.h"

#include "platform/core/Twips.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QHeaderView>

void ensancharAEncabezados(grid::DataGrid& grilla)
{
    for (int i = 0; i < grilla.ColumnsCount(); ++i) {
        grid::Column& c = grilla.Columns(i);
        if (!c.Visible())
            continue;
        const int necesario = twips::desdePixeles(grilla.horizontalHeader()->sectionSizeHint(i) + 6);
        if (c.Width() < necesario)
            c.setWidth(necesario);
    }
}
