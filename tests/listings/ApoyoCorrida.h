// What the tests that run a listing end to end share: the window the run has just shown, the
// lines of a committed reference, and the program folder's style sheet and script that the
// listing window's page links.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace apoyo_corrida {

// The visible top-level window of that object name; none when it is not shown.
QWidget* ventanaAbierta(const QString& nombre);
// The lines of a reference file that are neither empty nor comments ("#").
QStringList referencia(const QString& ruta);
// Copies the style sheet and the script of the build's program folder into the test's one.
void copiarEstilos(const QString& carpeta);

} // namespace apoyo_corrida
