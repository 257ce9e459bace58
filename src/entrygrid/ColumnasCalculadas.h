// The computed columns of the data-entry grid: cells bound to no field, worked out from the
// row's own fields and the farm file each time the grid paints them. Nothing is written and no
// program-wide value is touched, so painting a row never disturbs the checks of the row being
// typed.
//
//   "Leche"     4 days since her previous milk record of the lactation, 5 its date, 6 its litres
//               (all three empty when she has none since her latest farrowing on or before the day)
//   "Secado"    3 the litres of her milk record of the dry-off day (0 without one), 4 her body
//               condition of that day (empty without one)
//   "Mastitis"  6 the total of the quarters scored (empty when none was)
//   "Destetes"  2 the piglet's weight of the day, 3 whether its dam was dried off that day (1 or 0;
//               0 when the piglet is not stored), 4 and 5 the dam's body condition and litres of
//               the day; cells 3 to 5 stay empty without a dam
#pragma once

#include "platform/core/Variant.h"

#include <QString>
#include <vector>

namespace ColumnasCalculadas {

// The bound fields of a row in the order of the layout's recordset: the date first and the
// animal second in the four kinds.
using Campos = std::vector<Variant>;

// The content of computed column `col` of a row of the kind `clave`. `valor` comes as the grid
// passes it and is left as it is when the cell shows nothing.
void calcular(const QString& clave, int col, const Campos& fila, Variant& valor);

} // namespace ColumnasCalculadas
