#include "listings/RegistroListados.h"

namespace reproduccion {

void registrarCerdas()
{
}

} // namespace reproduccion
