#include "listings/RegistroListados.h"

#include "listings/CListado.h"
#include "listings/EscritoresListado.h"
#include "listings/rebano/ListadosMovimientos.h"

namespace rebano {

void registrarMovimientos()
{
    EscritoresListado::registrar(QStringLiteral("ListInventario"), ListInventario);
    EscritoresListado::registrar(QStringLiteral("ListInventarioLote"), ListInventarioLote);
    EscritoresListado::registrar(QStringLiteral("ListEntradas"), ListEntradas);
    EscritoresListado::registrar(QStringLiteral("ListSalidas"), ListSalidas);
    EscritoresListado::registrar(QStringLiteral("ListEntradasLote"), ListEntradasLote);
    EscritoresListado::registrar(QStringLiteral("ListSalidasLote"), ListSalidasLote);
    EscritoresListado::registrar(QStringLiteral("ListTransEntrantes"), ListTransEntrantes);
    EscritoresListado::registrar(QStringLiteral("ListTransSalientes"), ListTransSalientes);
    EscritoresListado::registrar(QStringLiteral("ListTransEntrantesLote"), ListTransEntrantesLote);
    EscritoresListado::registrar(QStringLiteral("ListTransSalientesLote"), ListTransSalientesLote);
    EscritoresListado::registrar(QStringLiteral("ListGruposLote"), ListGruposLote);
    EscritoresListado::registrar(QStringLiteral("ListPesajesPeriodo"), ListPesajesPeriodo);
    EscritoresListado::registrar(QStringLiteral("ListInventarioPyNP"), ListInventarioPyNP);
    EscritoresListado::registrar(QStringLiteral("ListSerieGrafica"), CListado::ListSerieGrafica);
}

} // namespace rebano
