// Placing and sizing windows and controls: centring and tiling over the main window, anchoring a
// control to the edges of its container, larger grids on a tablet, asking for a file on the main
// window's file dialog, telling whether a window is loaded, and keystrokes for the focused
// control. Positions and sizes are in twips.
#pragma once

#include <QString>

class QWidget;

namespace grid {
class DataGrid;
}

namespace basFunciones {

// On a tablet display (gTipoDispositivo 2): header and cell fonts of 12 points, rows of 320
// twips. Nothing on a computer display.
void ModificarDisenoGrid(grid::DataGrid& grid);

// Centres a window over the main window's inner area (a window inside the main window) or over
// the main window on the screen (any other window). A minimised or maximised window stays.
void CentrarFormulario(QWidget* ventana);

// Two windows side by side over the main window: the first takes `porcentaje` of its width,
// the second the rest, both its inner height.
void fnMosaicoVentanas(QWidget* primera, QWidget* segunda, double porcentaje);

// Anchors a control to its container's edges; a negative value leaves that side free. Top and
// bottom margin together stretch its height, the bottom margin alone keeps it at the bottom;
// likewise left and right. A size that would fall below zero is left as it was.
void fnRedimensionarControl(QWidget* control, int arriba, int izquierda, int margenInferior, int margenDerecho,
                            QWidget* contenedor = nullptr);

// Inner height and width of a container in twips (the outer size for a container without an
// inner area, such as a frame).
int ObtenerAltoInterior(const QWidget* contenedor);
int ObtenerAnchoInterior(const QWidget* contenedor);

// Asks for a file to open on the main window's file dialog, filtered by one extension. An empty
// initial folder becomes the program folder, also in the caller's variable. Empty on cancel.
QString AbrirArchivoExplorador(const QString& descripcion, const QString& extension, const QString& titulo,
                               const QString& nombreArchivo, QString& carpetaInicial);

// True when a window of that name (ignoring case) is loaded.
bool fncFormAbierto(const QString& nombre);

// Sends keystrokes to the focused control ("{ESC}", "{LEFT}", "{RIGHT}", "{F4}", "{ENTER}",
// "{TAB}", "~", or plain characters); with `esperar` they are handled before the call returns.
void EnviarTeclas(const QString& teclas, bool esperar);
// Opens the drop-down list of the focused combo box.
void DesplegarCombo();

} // namespace basFunciones
