// Moving an animal (a lot on a fattening farm) from the stay shown in the installations window to
// another installation at a day: its open stay is closed that day and a new one opens in the
// target the same day, both or neither. A move is refused when the stay shown began that day or
// later, when the animal already stays in the target, and when it would give a stay an exit
// before its entry or bring back an animal that has left every installation (the list can show
// an earlier day than its latest movement).
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

class Trampa;

namespace MovimientoPastoreo {

enum class Resultado {
    Movido,
    MismoDia,          // the stay shown began on the move day
    EntradaPosterior,  // it began later, or the animal moved or left after the day
    MismaInstalacion,  // it already stays in the target
    Omitido,           // a failure passed over: nothing of this move was written
    Detenido,          // a failure whose answer was to leave
};

// The installation of the animal's open stay (the latest one, should there be several); 0 when
// it has none.
int32_t localizacionActual(int32_t id);

// Moves the animal of a list key (id and entry day of the stay shown) to the installation.
// Failures go to the step helper of the caller's procedure.
Resultado mover(const QString& clave, int32_t destino, const QDate& dia, Trampa& trampa);

} // namespace MovimientoPastoreo
