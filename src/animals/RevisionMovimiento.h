// What the farm file says against moving an animal out of the farm or back into it on a day:
// every way of recording an exit or a re-entry asks here first and writes nothing when it hears a
// reason. An exit needs an animal that is on the farm, and a day not before its birth, its entry
// into the farm or anything already recorded of it (a stay, service, pregnancy check, farrowing,
// weaning, fostering, weighing, condition score, milk record, dry-off or treatment); a re-entry
// needs an animal that has left, on a day not before it left.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

namespace RevisionMovimiento {

// The reason, as one sentence that names the animal; empty when the exit may be recorded.
// Failures reach the caller.
QString Salida(int32_t idAnimal, const QDate& dia);
QString Reingreso(int32_t idAnimal, const QDate& dia);

// The day of the latest record of the animal's history (see above); invalid when it has none.
QDate UltimoEvento(int32_t idAnimal);

} // namespace RevisionMovimiento
