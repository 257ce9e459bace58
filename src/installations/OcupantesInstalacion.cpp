#include "installations/OcupantesInstalacion.h"

#include "platform/core/Fecha.h"

namespace OcupantesInstalacion {

Consulta consulta(bool lotes, int32_t idPotrero, const QDate& dia, bool soloIncluidos)
{
    Consulta c;
    c.columnaId = lotes ? QStringLiteral("IDLote") : QStringLiteral("IDAnimal");
    const QString vista = lotes ? QStringLiteral("cns_LoteGalpon") : QStringLiteral("cns_PastoreoGalpon");
    const QString id = QStringLiteral("v.") + c.columnaId;
    // Days are compared whole: begun before the next day, not ended before it.
    c.sql = QStringLiteral("SELECT DISTINCT v.* FROM ") + vista + QStringLiteral(" v ")
            + (soloIncluidos ? QStringLiteral("JOIN Incluidos s ON s.IDAnimal = ") + id + QLatin1Char(' ') : QString())
            + QStringLiteral("WHERE (v.IDJaula = ? OR v.IDCorral = ? OR v.IDGalpon = ? OR v.IDGranja = ?) "
                             "AND v.FechaEntrada < ? AND (v.FechaSalida IS NULL OR v.FechaSalida >= ?) "
                             "ORDER BY v.Nombre, ")
            + id + QStringLiteral(", v.FechaEntrada");
    const Variant siguiente(Fecha::crear(dia.addDays(1)));
    c.parametros = {idPotrero, idPotrero, idPotrero, idPotrero, siguiente, siguiente};
    return c;
}

} // namespace OcupantesInstalacion
