#include "listings/personalizado/ContadorOcurrencias.h"

#include <unordered_map>

namespace ContadorOcurrencias {

int32_t contar(int32_t valor)
{
    static std::unordered_map<int32_t, int32_t> cuentas;
    return ++cuentas[valor];
}

} // namespace ContadorOcurrencias
