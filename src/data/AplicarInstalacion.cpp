#include "data/AplicarInstalacion.h"

#include "data/ConexionFinca.h"
#include "platform/settings/Instalacion.h"

namespace ConexionFinca {

void aplicarInstalacion(const settings::Instalacion& instalacion)
{
    gClaveBaseDatos = instalacion.claveBaseDatos();
    gModoFinca = instalacion.modoFinca();
}

} // namespace ConexionFinca
