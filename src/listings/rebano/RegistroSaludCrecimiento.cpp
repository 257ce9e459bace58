#include "listings/RegistroListados.h"

namespace rebano {

void registrarSaludCrecimiento()
{
}

} // namespace rebano
