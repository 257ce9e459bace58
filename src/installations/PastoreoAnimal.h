// The stays of one animal as its exits and re-entries change them: leaving the farm ends every
// stay the animal has open, coming back begins a new one. The writes run on the connection they
// are given (inside the caller's user action); failures reach the caller.
#pragma once

#include <QDate>
#include <cstdint>

namespace db {
class Conexion;
}

namespace PastoreoAnimal {

// Ends every open stay of the animal on the day (stays already ended keep their dates); the
// number of stays ended.
int CerrarAbiertos(db::Conexion& conexion, int32_t idAnimal, const QDate& dia);

// Begins a stay of the animal in an installation on the day.
void Abrir(db::Conexion& conexion, int32_t idPotrero, int32_t idAnimal, const QDate& dia);

} // namespace PastoreoAnimal
