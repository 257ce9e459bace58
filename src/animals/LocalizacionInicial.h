// The first stay of an animal saved from its record window, kept in step with its farm-entry
// date: a present animal without stays gets an open stay in the farm installation from that
// date; an animal with stays has the entry date of its earliest stay moved to it.
#pragma once

#include <QDate>
#include <cstdint>

namespace LocalizacionInicial {

// An animal not present keeps its stays; a farm without its installation of type 1 gives a new
// animal no stay. When the date falls after the end of the earliest stay (today for an open
// one) the user is warned, and the date is moved all the same. Failures reach the caller.
void Cargar(int32_t idAnimal, const QDate& ingresoGranja);

} // namespace LocalizacionInicial
