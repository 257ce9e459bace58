// The data-entry grid window as the multi-animal dialogs use it: after recording, a dialog has the
// main window's command for its kind open that window on its tab and then shows the rows it wrote
// in the window's grid. The window belongs to another part of the program, which registers here
// how to open it; until it does, the dialogs record and show nothing more.
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace db {
class Recordset;
}
namespace grid {
class DataGrid;
}

namespace GrillaDatos {

// Runs the main window's command (its handler name, e.g. "mnuDaReprodCalSer_Click") and hands
// back the grid of the data-entry window it opened; null when it opened none.
using Abridor = std::function<grid::DataGrid*(const QString& comando)>;

void registrarAbridor(Abridor abridor);
grid::DataGrid* abrir(const QString& comando);

// Runs the command, lets the window finish its own layout (pending events, twice), then binds
// its grid to the rows and lays it out for them. Nothing when the command opened no grid.
void mostrar(const QString& comando, const std::function<std::shared_ptr<db::Recordset>()>& filas,
             const std::function<void(grid::DataGrid&)>& disponer);

} // namespace GrillaDatos
