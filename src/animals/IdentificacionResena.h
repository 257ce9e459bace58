// The animal's name kept as an identification: every ordinary save from the record window
// writes the name into the column of `Identificacion` that the farm's identification type
// names (parameter `TipoIdentificacion`; type 1 when the farm has none, which is then stored).
#pragma once

#include <QString>
#include <cstdint>

namespace IdentificacionResena {

// Sets that column of the animal's first identification row, or adds the row with the number
// and the name. A type that names no `TipoIdentificacion` row writes the column `Nombre`; a type
// whose name is no column of `Identificacion` raises 3265. Failures reach the caller.
void Grabar(int32_t idAnimal, const QString& nombre);

} // namespace IdentificacionResena
