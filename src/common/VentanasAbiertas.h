// Closing the program's windows when a farm is closed, and the check that numeric boxes of
// the parameter and report windows run as the user types. A window of the program is a
// widget whose object name is its class name ("frm..."), top-level or inside the main
// window's work area.
#pragma once

class QWidget;

namespace basFunciones {

// Unloads every loaded window except "frmPrincipal", "frmPotreros" and "frmPopup", from the
// last loaded to the first. Failures go to the central error handler.
void fnCerrarTodosFormularios();

// Unloads the window (a window inside the work area closes with its frame). A window that
// refuses to close stays loaded.
void CerrarFormulario(QWidget* form);

// Empties the text of the control that has the focus when it does not read as a number.
// Ends quietly on any failure.
void LimpiarSiNoNumerico();

} // namespace basFunciones
