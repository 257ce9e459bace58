// How the rest of the program opens the data-entry grid window: on one record kind, in the
// main window's work area (on its own without one), and placed where a caller wants it. The
// windows that open it by name (the animal window's parity panel) find it through the registry
// of neighbouring windows once `registrarFabricas` ran at start-up.
#pragma once

#include <QString>

class frmDatos;

namespace entradaDatos {

// Shows the window on the one tab of the kind, in front; `ayuda` is the tab's tooltip.
void abrir(frmDatos* ventana, const QString& clave, const QString& titulo, const QString& ayuda = QString());
// The same with the grid served by the controller of that code of the grid factory.
void abrirConControlador(frmDatos* ventana, int codigo, const QString& clave, const QString& titulo);

// Registers "frmDatos" (clave, titulo, ayuda) and "DimensionarFrmDatos" (Top, Left, Width,
// Height in twips) with the registry of neighbouring windows.
void registrarFabricas();

} // namespace entradaDatos
