#include "lots/CeldasBanda.h"

#include "common/TextoNumerico.h"

#include <cmath>
#include <limits>

namespace CeldasBanda {

double numero(const Variant& celda)
{
    if (celda.sinValor())
        return 0;
    if (celda.esNumero())
        return celda.toDouble();
    const QString texto = celda.toString();
    return TextoNumerico::esNumerico(texto) ? texto.trimmed().toDouble() : 0;
}

int32_t entero(const Variant& celda)
{
    const double v = std::nearbyint(numero(celda));
    if (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min())
        return 0;
    return static_cast<int32_t>(v);
}

} // namespace CeldasBanda
