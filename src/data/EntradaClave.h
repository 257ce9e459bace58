// Small helpers shared by the password windows: a password field that shows "*" for every
// character typed and keeps its text out of the clipboard, and centring a window over the
// program's main window.
#pragma once

class QLineEdit;
class QWidget;

namespace EntradaClave {

void configurar(QLineEdit& campo);
// Centres the window over its parent, else over the active main window, else the screen.
void centrar(QWidget& ventana);

} // namespace EntradaClave
