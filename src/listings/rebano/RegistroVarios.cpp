#include "listings/EscritoresListado.h"
#include "listings/RegistroListados.h"
#include "listings/rebano/ListadosVarios.h"
#include "listings/rebano/frmFiltroLeche.h"

#include "data/VentanaModal.h"

namespace rebano {

void registrarVarios()
{
    EscritoresListado::registrar(QStringLiteral("ListSocios"), ListSocios);
    EscritoresListado::registrar(QStringLiteral("ListVisitasTec"), ListVisitasTec);
    EscritoresListado::registrar(QStringLiteral("ListEPDACC"), ListEPDACC);
    EscritoresListado::registrar(QStringLiteral("ListMercadoLeche"), ListMercadoLeche);
    EscritoresListado::registrar(QStringLiteral("ListAbortos"), ListAbortos);
    EscritoresListado::registrar(QStringLiteral("ListDestetes"), ListDestetes);
    // The milk market is reached through its own filter window, which builds its work table.
    EscritoresListado::registrarProcedimiento(QStringLiteral("frmFiltroLeche"), [] {
        frmFiltroLeche filtro;
        VentanaModal::mostrar(filtro);
    });
}

} // namespace rebano
