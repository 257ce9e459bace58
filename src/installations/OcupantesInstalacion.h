// What stays in an installation and in every installation below it at a day: the stays of
// animals (of lots on a fattening farm) that began on or before the day and had not ended on
// it, whatever the level of the installation, by name. A selection restricts them to the ids
// of the selection table `Incluidos`.
#pragma once

#include "platform/db/Conexion.h"

#include <QDate>
#include <QString>

namespace OcupantesInstalacion {

struct Consulta {
    QString sql;
    db::Parametros parametros;
    // The column of the animal's (lot's) id.
    QString columnaId;
};

// The rows are distinct, with the id, `Nombre`, `FechaEntrada`, `FechaSalida` and the four
// level ids, ordered by name (then id and entry, so that the order never varies).
Consulta consulta(bool lotes, int32_t idPotrero, const QDate& dia, bool soloIncluidos);

} // namespace OcupantesInstalacion
