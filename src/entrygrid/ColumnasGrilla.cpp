#include "entrygrid/ColumnasGrilla.h"

#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

namespace ColumnasGrilla {

grid::Column& ajustar(grid::DataGrid& g, int col, int ancho, const QString& caption, unsigned ajustes, const QString& formato)
{
    grid::Column& c = g.Columns(col);
    if (!formato.isEmpty())
        c.setNumberFormat(formato);
    if (ancho > 0)
        c.setWidth(ancho);
    if (!caption.isNull())
        c.setCaption(caption);
    if (ajustes & Centrado)
        c.setHeadAlignment(grid::dbgCenter);
    if (ajustes & Izquierda)
        c.setAlignment(grid::dbgLeft);
    if (ajustes & CeldaCentrada)
        c.setAlignment(grid::dbgCenter);
    if (ajustes & SoloLectura)
        c.setLocked(true);
    if (ajustes & VaciaNula)
        c.setEmptyAsNull(true);
    if (ajustes & Oculta)
        c.setVisible(false);
    return c;
}

grid::Column& agregar(grid::DataGrid& g, int pos, const QString& caption, int ancho, unsigned ajustes)
{
    grid::Column& c = g.ColumnsAdd(pos);
    c.setCaption(caption);
    ajustar(g, pos, ancho, QString(), ajustes & ~Oculta);
    c.setVisible(!(ajustes & Oculta));
    return c;
}

} // namespace ColumnasGrilla
