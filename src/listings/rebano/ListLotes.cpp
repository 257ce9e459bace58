// The lot pages that the lot card and the weighing listing open: a lot's groups of all time, and
// the weighings of lots in the listing period with their gains.
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "listings/CorridaListado.h"
#include "listings/GuardarPeriodo.h"
#include "listings/personalizado/CPersonalizado.h"
#include "listings/rebano/ListadoDescriptores.h"
#include "listings/rebano/ListadosMovimientos.h"
#include "platform/core/Fecha.h"
#include "platform/db/BaseDatosDAO.h"

namespace rebano {

void ListGruposLote(const QString& titulo)
{
    escribirPorDescriptores(QStringLiteral("ListGruposLote"), titulo,
                            descriptores({{"Id Lote", 25, 1, 0, false},
                                          {"Grupo", 25, 1, 0, false},
                                          {"Fecha entrada", 25, 1, 0, true},
                                          {"Fecha salida", 25, 1, 0, false}}),
                            false);
}

void ListPesajesPeriodo(const QString& titulo)
{
    escribirPorDescriptores(QStringLiteral("ListPesajesPeriodo"), titulo,
                            descriptores({{"Id Animal", 20, 2, 0, false},
                                          {"Pesajes", 80, 0, 4, false},
                                          {"Fecha", 20, 0, 0, false},
                                          {"Peso", 20, 0, 0, true},
                                          {"Gan. diaria", 20, 0, 0, true},
                                          {"Gan. acum.", 20, 0, 0, true}}),
                            false);
}

void ImprimirGruposLote(int32_t idLote)
{
    Trampa t(QStringLiteral("ImprimirGrupos"), QStringLiteral("CLote"));
    // A lot's memberships of all time, as of today.
    const QDate hoy = Fecha::hoy().date();
    if (!t.paso(1, [&] { GuardarPeriodo::guardar(QDate(1900, 1, 1), hoy, hoy); }))
        return;
    if (!t.paso(2, [] { gPersonalizado().EliminarTablasPersonalizado(); }))
        return;
    if (!t.paso(3, [&] {
            // The card's lot alone: the view's rows of every lot would be copied and calculated first.
            gPersonalizado().CrearTablaPersonalizadoDesdeSQL(QStringLiteral("SELECT * FROM vw_ListGruposLote WHERE IDAnimal = ?"),
                                                             {idLote});
        }))
        return;
    if (!t.paso(4, [] {
            QString todas;
            gPersonalizado().GeneraTablaTotales(QStringLiteral("Personalizado"), todas);
            gPersonalizado().LlenarTotales(QString());
        }))
        return;
    t.paso(5, [] { basListados::MostrarListado(107); });
}

} // namespace rebano
