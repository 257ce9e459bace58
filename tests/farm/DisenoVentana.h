// The layout check of a window shown offscreen: every visible control lies inside the window,
// no visible control covers a sibling, every caption (labels, buttons, check boxes, frames,
// tabs) fits its control, and the window is not empty. Also writes the window's picture, so
// that people can look at it.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The faults found; empty when the window passes. The window is shown (offscreen) first.
QStringList problemasDiseno(QWidget* ventana);
// Writes the window's picture as <nombre>.png into the test program's folder; its path.
QString guardarImagen(QWidget* ventana, const QString& nombre);
