#include "listings/RegistroListados.h"

namespace rebano {

void registrarMovimientos()
{
}

} // namespace rebano
