// Cell texts of the listing pages that look something up or lay a row out (the plain cell texts
// are in `basListados.h`): the names of an animal's entry and exit reasons, and the cells of a
// row of the expected-heats listing, which places the expected date in one of five week columns.
#pragma once

#include "platform/core/Variant.h"

#include <QString>

namespace basListados {

// The reason's name; "" for a Null id (nothing is read), an id without a row or a Null name.
QString MotivoIngreso(const Variant& idMotivo);
QString MotivoSalida(const Variant& idMotivo);

// The cells of one row after its opening tag: the name, the alternate identification when it is
// shown, and five week cells with the expected date in its week (and, in weeks 1 and 2, the next
// heat 21 days later in week 4 or 5). "Observar" puts "-" in every week; a text that is no date
// is shown as it is; a week outside 1 to 5 gives "".
QString SemanaEsperado(const QString& nombre, const QString& identAlterna, int semana, const QString& fecha);

} // namespace basListados
