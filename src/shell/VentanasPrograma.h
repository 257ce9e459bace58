// The program's loaded windows as the main window walks them to unload them: the windows of its
// document area in the order they were opened, then the windows of their own. A window of the
// program is a widget whose object name is its class name ("frm...").
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace VentanasPrograma {

// The loaded windows, the main window included when it is a window of its own.
QList<QWidget*> cargadas(QWidget* principal);
// The first loaded window of that name; none when there is none.
QWidget* buscar(QWidget* principal, const QString& nombre);
// Closes the window (with its frame in the document area). False when it refused; a closed
// window counts as unloaded at once, though it is deleted later.
bool descargar(QWidget* ventana);

} // namespace VentanasPrograma
