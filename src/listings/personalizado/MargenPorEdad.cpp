#include "listings/personalizado/MargenPorEdad.h"

#include "listings/personalizado/LecturasTexto.h"
#include "platform/core/ErrorEjecucion.h"

#include <cmath>

std::array<double, ClasesEdad> gSumaMargenPorEdad{};
std::array<int32_t, ClasesEdad> gNumDatosPorEdad{};

namespace MargenPorEdad {

void reiniciar()
{
    gSumaMargenPorEdad.fill(0.0);
    gNumDatosPorEdad.fill(0);
}

int claseEdad(const QString& edad)
{
    const int punto = static_cast<int>(edad.indexOf('.'));
    const double anios = LecturasTexto::numeroInicial(punto >= 0 ? edad.left(punto) : edad);
    if (!(anios >= 1.0))
        return 0;
    // A number that does not fit an int has no slot anyway.
    return anios > 1e9 ? 1000000000 : static_cast<int>(std::trunc(anios));
}

void sumar(int clase, double margen)
{
    if (clase < 0 || clase >= ClasesEdad)
        throw ErrorEjecucion(NumError::IndiceFueraDeRango, "Subíndice fuera del intervalo");
    gSumaMargenPorEdad[clase] += margen;
    ++gNumDatosPorEdad[clase];
}

} // namespace MargenPorEdad
