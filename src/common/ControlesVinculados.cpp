#include "common/ControlesVinculados.h"

#include "data/Trampa.h"
#include "platform/controls/TreeView.h"
#include "platform/core/Variant.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QTreeWidgetItemIterator>

namespace basFunciones {

void fncSetTreeViewSelectedNode(controls::TreeView& treeView, int id)
{
    Trampa t("fncSetTreeViewSelectedNode", "basFunciones");
    t.paso(1, [&] {
        for (QTreeWidgetItemIterator it(&treeView); *it; ++it) {
            const QString clave = controls::TreeView::Key(*it);
            QString numero = clave;
            numero.remove('k');
            if (Variant(numero).toLong() == id) {  // a key that is not a number raises 13
                treeView.setSelectedItem(clave);
                return;
            }
        }
    });
}

void LimpiarCeldaGrilla(grid::DataGrid& grid, int columna)
{
    grid.Columns(columna).setLocked(true);
    grid.Columns(columna).setValue(Variant(QString()));
    grid.DataSource()->Fields(columna).setValue(Variant::null());
}

void MarcarColumnaGrilla(grid::DataGrid& grid, int columna)
{
    grid.Columns(columna).setLocked(true);
}

} // namespace basFunciones
