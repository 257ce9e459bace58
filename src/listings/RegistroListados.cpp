#include "listings/RegistroListados.h"

namespace listados {

void registrarEscritores()
{
    rebano::registrarMovimientos();
    rebano::registrarSaludCrecimiento();
    rebano::registrarVarios();
    reproduccion::registrarCerdas();
    reproduccion::registrarGestacionLactancia();
    historia::registrarEscritores();
}

} // namespace listados
