// One and the same exit (date, motive, destination) for several animals at once, as the multiple
// exit dialog records it: per animal a new exit row, its open stays ended on the date and the
// animal marked gone. Each animal's exit is one user action.
#pragma once

#include "platform/core/Variant.h"

#include <QDate>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace SalidasMultiples {

// The motive and the destination are ids or Null (none chosen). An animal that the farm file
// refuses to let go on that date (see RevisionMovimiento) is passed over, its reason added to
// `rechazos`; an animal whose exit failed is left as it was. A failure the user chose to leave
// stops the animals after it. The number of exits recorded.
int Registrar(const std::vector<int32_t>& animales, const Variant& motivo, const Variant& destino, const QDate& fecha,
              QStringList& rechazos);

} // namespace SalidasMultiples
