// The preventive-health plan (`ParamPreventiva`) as the parameters window edits it: the rows of
// the age, date and farrowing schedules, and the catalogue of preventive treatments
// (`ListaPreventiva`) that its grids offer.
#pragma once

#include "platform/core/Variant.h"

#include <QString>
#include <memory>
#include <vector>

namespace db {
class Recordset;
}

namespace PlanPreventivo {

enum class Programa { PorEdad, PorFecha, PorParto };

// The rows of one schedule, every column, updatable: by age the rows with a sex, by date the
// rows with a date, by farrowing the rows with days other than 0.
std::shared_ptr<db::Recordset> abrir(Programa programa);

struct Tratamiento {
    Variant id;
    QString descripcion;
};
// Every treatment of the catalogue, active or not, in the order read.
std::vector<Tratamiento> tratamientos();
// Adds a treatment to the catalogue; false (nothing added) when one of that name exists,
// letter case ignored.
bool agregarTratamiento(const QString& nombre);

} // namespace PlanPreventivo
