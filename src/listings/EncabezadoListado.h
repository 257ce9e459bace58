// The opening of every listing page: the document's head with the program's style sheet and
// script, then the heading block with the farm's name and owner, the title of the selection,
// the update, print and period dates, and the report logo and title text that the farm chose
// for its pages. The page writer prints it, adds its content and closes the page.
#pragma once

#include <QDateTime>
#include <QString>

namespace basListados {

// The header text, lines ended by CR LF; `periodo` other than 0 writes the listing period, 0 the
// projection date. Empty when the procedure was left after a failure.
QString Encabezado(const QDateTime& actualizacion, int periodo);

} // namespace basListados
