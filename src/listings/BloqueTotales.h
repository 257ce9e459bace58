// The rows of a listing page's totals table, read from `Totales`: one row per kind of total
// (count, sum, mean, largest, smallest, median, groupings) with its label first; the key column
// is not shown, nor the alternate identification unless it is shown on the page.
#pragma once

#include <QString>

namespace basListados {

// The rows (no table tags, no header row); empty when `Totales` has no rows or the procedure
// was left after a failure.
QString ArmarTotales();

} // namespace basListados
