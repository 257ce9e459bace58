// The layout check of a window at its default size: no caption or text cut, no control outside
// the window or over another. Also saves a picture of the window when the environment names a
// folder for them (HATORIS_CAPTURAS), so that it can be looked at.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// One line per fault found; empty when the window passes.
QStringList FallosDeDisposicion(QWidget& ventana);
// Shows the window offscreen at its default size, lets it lay itself out and saves its picture.
void MostrarYCapturar(QWidget& ventana, const QString& nombre);
