// Shows a dialog window modally. In the program this is `exec()`; under the test script the
// window is shown without a local event loop and the script plays the user: the question
// recorded is of kind "Ventana" with the window's objectName as text and its caption as
// title, and the queued answer is a list of actions, one per line:
//     txtUsuario=ana          types the text into the line edit named txtUsuario
//     cmdAceptar              clicks the button named cmdAceptar
// The actions stop when the window closes; a window still open after them is closed as by its
// title bar (rejected).
#pragma once

class QDialog;

namespace VentanaModal {

// The dialog's result code (QDialog::Accepted or Rejected).
int mostrar(QDialog& ventana);

} // namespace VentanaModal
