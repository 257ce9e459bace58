// The farm-file schema upgrader's record of which build of the program last created or
// upgraded a farm file: the farm parameter "ConstruccionBase".
#pragma once

namespace basActualizador {

// Writes the program's build number as the value of the parameter "ConstruccionBase" of the
// farm file open as `gBaseDatos`, adding the row when it is missing. Failures go to the
// central error handler.
void RegistrarNumeroVersion();

} // namespace basActualizador
