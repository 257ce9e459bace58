// Placing a window over the middle of the main window, as the program's small windows open.
#pragma once

class QWidget;

namespace CentrarVentana {

// The main window "frmPrincipal" when it is loaded, else null.
QWidget* ventanaPrincipal();

// Moves the window so that its middle is over the middle of the main window; with no main
// window loaded, over the middle of the screen. A window inside the main window's work area
// is placed in that area's coordinates.
void centrar(QWidget* ventana);

} // namespace CentrarVentana
