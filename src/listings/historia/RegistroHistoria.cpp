#include "listings/RegistroListados.h"

namespace historia {

void registrarEscritores()
{
}

} // namespace historia
