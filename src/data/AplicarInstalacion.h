// Hands the installation settings read at start-up to the program-wide values of the farm
// file: its password and the farm mode.
#pragma once

namespace settings {
class Instalacion;
}

namespace ConexionFinca {

void aplicarInstalacion(const settings::Instalacion& instalacion);

} // namespace ConexionFinca
