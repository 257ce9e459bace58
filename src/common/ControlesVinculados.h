// Small operations on the platform's tree view and editable grid that record windows share:
// selecting a tree node by the id in its key, and locking (and clearing) a grid column when
// it does not apply to the current row.
#pragma once

namespace controls { class TreeView; }
namespace grid { class DataGrid; }

namespace basFunciones {

// Selects the first node whose key, with every "k" removed, has the numeric value `id`; the
// selection stays as it is when no node has. Failures go to the central error handler.
void fncSetTreeViewSelectedNode(controls::TreeView& treeView, int id);

// Locks the grid column, empties its value in the current row and sets the bound recordset's
// field of the same index to null (the grid's columns follow the recordset's fields). Failures
// reach the caller.
void LimpiarCeldaGrilla(grid::DataGrid& grid, int columna);

// Locks the grid column, leaving its value. Failures reach the caller.
void MarcarColumnaGrilla(grid::DataGrid& grid, int columna);

} // namespace basFunciones
