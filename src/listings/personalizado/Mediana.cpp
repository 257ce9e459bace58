#include "listings/personalizado/Mediana.h"

#include <cstddef>

namespace Mediana {

double deOrdenados(const std::vector<double>& valores)
{
    const size_t n = valores.size();
    if (n == 0)
        return 0.0;
    if (n % 2 == 1)
        return valores[(n - 1) / 2];
    return (valores[n / 2 - 1] + valores[n / 2]) / 2.0;
}

} // namespace Mediana
