// The picture of a window shown offscreen, written into the test program's folder for people to
// look at.
#pragma once

#include <QString>

class QWidget;

// Writes <nombre>.png and returns its path.
QString guardarImagen(QWidget* ventana, const QString& nombre);
