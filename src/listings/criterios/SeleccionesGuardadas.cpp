// The cut of the work table by a saved filter, kept per filter and date for the rest of a
// user-defined report or listing run, so that a filter is evaluated once per date however many
// rows of the report use it.
#include "listings/personalizado/CPersonalizado.h"

#include "data/Trampa.h"
#include "listings/FiltrosGuardados.h"
#include "listings/SeleccionCriterios.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/Fecha.h"
#include "platform/db/BaseDatosDAO.h"
#include "platform/db/Conexion.h"

namespace {

QString clave(int32_t idFiltro, const QDateTime& fecha)
{
    return QString::number(idFiltro) + QLatin1Char('|') + fecha.date().toString(Qt::ISODate);
}

} // namespace

void CPersonalizado::GuardarSeleccionadosFiltradosInforme(int32_t idFiltro, const QDateTime& fecha)
{
    Trampa t(QStringLiteral("GuardarSeleccionadosFiltradosInforme"), ObjetoPersonalizado);
    t.paso(1, [&] {
        conBase([&](db::BaseDatosDAO& b) {
            const db::Parametros p{idFiltro, Fecha::crear(fecha.date())};
            const QString filas = QStringLiteral("SELECT ? AS IDFiltroPersonalizado, ? AS Fecha, * FROM ") + tablas::Personalizado;
            if (b.conexion()->existeTabla(tablas::PersonalizadoFiltradoTmp))
                b.conexion()->ejecutar("INSERT INTO " + tablas::PersonalizadoFiltradoTmp + " " + filas, p);
            else
                b.conexion()->ejecutar("CREATE TABLE " + tablas::PersonalizadoFiltradoTmp + " AS " + filas, p);
        });
    });
}

void CPersonalizado::ObtenerSeleccionados(int32_t idFiltro, const QDateTime& fecha)
{
    const QString k = clave(idFiltro, fecha);
    if (m_seleccionesGuardadas.contains(k)) {
        ObtenerSeleccionadosFiltrados(idFiltro, fecha);
        return;
    }
    FiltrosGuardados::IniciarFiltro(idFiltro);
    SeleccionCriterios::GenerarSeleccionados(1);
    SeleccionCriterios::FiltrarPersonalizado(1);
    GuardarSeleccionadosFiltradosInforme(idFiltro, fecha);
    // Only a pair whose rows were kept is served from them later; a failed save evaluates again.
    Trampa t(QStringLiteral("ObtenerSeleccionados"), ObjetoPersonalizado);
    bool guardado = false;
    t.paso(1, [&] {
        conBase([&](db::BaseDatosDAO& b) {
            db::Conexion& c = *b.conexion();
            guardado = c.existeTabla(tablas::PersonalizadoFiltradoTmp)
                       && c.valorEscalar("SELECT count(*) FROM " + tablas::PersonalizadoFiltradoTmp
                                             + " WHERE IDFiltroPersonalizado = ? AND Fecha = ?",
                                         {idFiltro, Fecha::crear(fecha.date())})
                                  .toLong()
                              == c.valorEscalar("SELECT count(*) FROM " + tablas::Personalizado).toLong();
        });
    });
    if (guardado)
        m_seleccionesGuardadas.insert(k);
}
