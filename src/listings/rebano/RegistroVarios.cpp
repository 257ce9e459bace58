#include "listings/RegistroListados.h"

namespace rebano {

void registrarVarios()
{
}

} // namespace rebano
