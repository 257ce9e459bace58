#include "listings/EscritoresListado.h"
#include "listings/RegistroListados.h"
#include "listings/reproduccion/ListadosCerdas.h"

namespace reproduccion {

void registrarCerdas()
{
    EscritoresListado::registrar(QStringLiteral("ListVigenteVacas"), ListVigenteVacas);
}

} // namespace reproduccion
