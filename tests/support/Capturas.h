// Pictures of the windows for looking at them: each is saved into the build's screenshots
// folder after the window has been shown offscreen at its default size and laid out.
#pragma once

#include <QString>

class QWidget;

void MostrarYCapturar(QWidget& ventana, const QString& nombre);
