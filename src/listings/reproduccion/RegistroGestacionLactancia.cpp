#include "listings/RegistroListados.h"

namespace reproduccion {

void registrarGestacionLactancia()
{
}

} // namespace reproduccion
