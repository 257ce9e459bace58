// Cell texts of the listing pages that look something up or lay a row out: the names of an
// animal's entry and exit reasons, and the cells of a row of the expected-heats listing, which
// places the expected date in one of five week columns.
#pragma once

#include "platform/core/Variant.h"

#include <QString>

namespace basListados {

// The text of a table cell: "&nbsp;" for Null or an empty text, a date value as "d-MMM-yyyy",
// anything else its text (numbers with "."), written as text, never as markup.
QString TextoHtm(const Variant& valor);
// The mouse-over attributes of a clickable row or heading (begins with a blank).
QString AtributosFilaHtml();
// The display text of a value by its kind: "" for Null, yes/no and blobs; a date as
// "d-mmm-yyyy"; texts and numbers as they are ("." as the decimal point, no thousands).
QString TextoControl(const Variant& valor);
// A money amount as "$###,###,##0": whole units, "," between thousands, halves away from zero.
QString TextoMoneda(double valor);

// The reason's name; "" for a Null id (nothing is read), an id without a row or a Null name.
QString MotivoIngreso(const Variant& idMotivo);
QString MotivoSalida(const Variant& idMotivo);

// The cells of one row after its opening tag: the name, the alternate identification when it is
// shown, and five week cells with the expected date in its week (and, in weeks 1 and 2, the next
// heat 21 days later in week 4 or 5). "Observar" puts "-" in every week; a text that is no date
// is shown as it is; a week outside 1 to 5 gives "".
QString SemanaEsperado(const QString& nombre, const QString& identAlterna, int semana, const QString& fecha);

} // namespace basListados
