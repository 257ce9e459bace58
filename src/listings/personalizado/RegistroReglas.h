// The groups of column rules, each registering its rules under their column names.
#pragma once

#include "listings/personalizado/ReglasCalculo.h"

#include <QHash>

namespace ReglasCalculo {

using Registro = QHash<QString, ReglaColumna>;

// Reproductive state, open days, gestation and conception, expected farrowing.
void registrarReproduccion(Registro& r);
// Services, sires, abortions, farrowing intervals and offspring.
void registrarServicios(Registro& r);
// Sow-year production, margins and relative value.
void registrarProduccion(Registro& r);
// Weights, gains and the relative weight.
void registrarPesos(Registro& r);
// Category, breed, notes, milk and condition, feed and salt, groups, ancestors and status.
void registrarVarias(Registro& r);

} // namespace ReglasCalculo
