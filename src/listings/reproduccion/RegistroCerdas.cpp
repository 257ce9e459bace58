#include "listings/EscritoresListado.h"
#include "listings/RegistroListados.h"
#include "listings/reproduccion/ListadosCerdas.h"

namespace reproduccion {

void registrarCerdas()
{
    EscritoresListado::registrar(QStringLiteral("ListVigenteVacas"), ListVigenteVacas);
    EscritoresListado::registrar(QStringLiteral("ListVigenteCerdasLactancia"), ListVigenteCerdasLactancia);
    EscritoresListado::registrar(QStringLiteral("ListAtetesPeriodo"), ListAtetesPeriodo);
    EscritoresListado::registrar(QStringLiteral("ListVigenteNovillas"), ListVigenteNovillas);
    EscritoresListado::registrar(QStringLiteral("ListVigenteMachos"), ListVigenteMachos);
    EscritoresListado::registrar(QStringLiteral("ListServicios"), ListServicios);
    EscritoresListado::registrar(QStringLiteral("ListNovillasVacias"), ListNovillasVacias);
    EscritoresListado::registrar(QStringLiteral("ListVacasVacias"), ListVacasVacias);
    EscritoresListado::registrar(QStringLiteral("HembrasPreñadas"), HembrasPreniadas);
}

} // namespace reproduccion
