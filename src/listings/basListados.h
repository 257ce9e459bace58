// The shared pieces of listing pages (the page header is `EncabezadoListado.h`): the rows of the
// totals block read from `Totales`, the text of a cell and the mouse-over attributes of clickable rows. Texts that come
// from the farm file (names, values, the farm's record) are written as character references
// where they could be read as markup; what the program composes is written as it is.
#pragma once

#include "platform/core/Variant.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace basListados {

// The rows of the totals block, one per row of `Totales` with its label first; empty when it
// has no rows.
QString ArmarTotales();
// Ends the header row of a page's totals block, writes its rows and closes the table and the page.
void TerminarPaginaConTotales();
// The text of a table cell: "&nbsp;" for Null or empty, a date as "d-MMM-yyyy", anything else its
// text.
QString TextoHtm(const Variant& valor);
// The display text of a value by its kind: empty for Null, yes/no and binary values, dates as
// "d-mmm-yyyy", texts and numbers as they are.
QString TextoControl(const Variant& valor);
QString AtributosFilaHtml();
// A data text as page text: markup characters and characters the page's code page lacks as
// character references.
QString TextoDato(const QString& texto);
// The criteria wizard that a listing restricted to a selection shows before it reads its rows;
// the wizard makes itself known here (without one, the listing shows every row).
void registrarAsistenteCriterios(std::function<void()> asistente);
void MostrarAsistenteCriterios();
// When the farm file was last changed (the update date of the page header).
QDateTime FechaActualizacion();

} // namespace basListados
