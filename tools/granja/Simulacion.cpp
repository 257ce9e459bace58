#include "Simulacion.h"

#include "Simulador.h"

namespace granja {

Historia simular(const OpcionesGranja& opciones)
{
    return Simulador(opciones).construir();
}

} // namespace granja
