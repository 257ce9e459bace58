// Pictures of the listing and criteria windows for looking at them: each is saved into the
// build's screenshots folder after the window has been shown offscreen and laid out.
#pragma once

#include <QString>

class QWidget;

void Capturar(QWidget& ventana, const QString& nombre);
