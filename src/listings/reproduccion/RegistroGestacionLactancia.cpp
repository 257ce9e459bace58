#include "listings/EscritoresListado.h"
#include "listings/RegistroListados.h"
#include "listings/reproduccion/ListadosGestacionLactancia.h"

namespace reproduccion {

void registrarGestacionLactancia()
{
    EscritoresListado::registrar(QStringLiteral("ListPalpaciones"), ListPalpaciones);
    EscritoresListado::registrar(QStringLiteral("ListPalpado"), ListPalpado);
    EscritoresListado::registrar(QStringLiteral("PartosOcurridos"), PartosOcurridos);
    EscritoresListado::registrar(QStringLiteral("LactanciasVigentes"), LactanciasVigentes);
    EscritoresListado::registrar(QStringLiteral("LactanciasTerminadas"), LactanciasTerminadas);
    EscritoresListado::registrar(QStringLiteral("VacasSecar"), VacasSecar);
    EscritoresListado::registrar(QStringLiteral("Destetes"), Destetes);
}

} // namespace reproduccion
