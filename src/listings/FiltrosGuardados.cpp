#include "listings/FiltrosGuardados.h"

#include "common/RegistroEliminado.h"
#include "data/AccionUsuario.h"
#include "data/ConexionFinca.h"
#include "data/basFactories.h"
#include "listings/ConexionListados.h"
#include "listings/TablaFiltro.h"
#include "listings/criterios/PasoOmitiendo.h"
#include "platform/db/Conexion.h"

namespace FiltrosGuardados {

namespace {

constexpr int TablaDetalle = 43;  // synchronisation number of FiltroPersonalizadoDetalle

} // namespace

void IniciarFiltro(int32_t idFiltro)
{
    Trampa t(QStringLiteral("IniciarFiltro"), QStringLiteral("CPersonalizado"));
    // A connection that is gone leaves the step undone and goes on with the next one.
    const auto omitidos = {int(NumError::ObjetoNoEstablecido), 3420};
    if (criterios::pasoOmitiendo(t, 1, omitidos, [] {
            TablaFiltro::Asegurar();
            TablaFiltro::Vaciar();
        }))
        criterios::pasoOmitiendo(t, 2, omitidos, [&] { InsertarFiltrosGuardados(idFiltro); });
}

void InsertarFiltrosGuardados(int32_t idFiltro)
{
    ConexionListados::finca().ejecutar(
        QStringLiteral("INSERT INTO Filtro (Subsistema, Item, Tipo, Valor) SELECT Subsistema, Item, Tipo, Valor "
                       "FROM FiltroPersonalizadoDetalle WHERE IDFiltroPersonalizado = ? ORDER BY IDFiltroPersonalizadoDetalle"),
        {idFiltro});
}

void InsertarFiltros(int32_t idFiltro)
{
    db::Conexion& c = ConexionListados::finca();
    AccionUsuario accion(gBaseDatos->conexion());
    const auto bd = basFactories::ObtenerBaseDatos(1);
    basFunciones::RegistrarEliminadosPorCondicion(TablaDetalle, QStringLiteral("GuidFiltroPersonalizadoDetalle"),
                                                  QStringLiteral("IDFiltroPersonalizado = ?"), *bd, {idFiltro});
    c.ejecutar(QStringLiteral("DELETE FROM FiltroPersonalizadoDetalle WHERE IDFiltroPersonalizado = ?"), {idFiltro});
    c.ejecutar(QStringLiteral("INSERT INTO FiltroPersonalizadoDetalle (IDFiltroPersonalizado, Subsistema, Item, Tipo, Valor) "
                              "SELECT ?, Subsistema, Item, Tipo, Valor FROM Filtro ORDER BY rowid"),
               {idFiltro});
    accion.confirmar();
}

} // namespace FiltrosGuardados
