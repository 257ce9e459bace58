// Recording one service, with one sire on one day, for many females at once, and showing the
// services of that day in the data-entry grid for the user to complete.
#pragma once

#include <QDate>
#include <cstdint>
#include <memory>
#include <vector>

namespace db {
class Recordset;
}
namespace grid {
class DataGrid;
}

namespace ServiciosMultiples {

// For each female of the list that has no heat or service on the day: when her newest check
// before the day that expects a farrowing expects it after the day, an empty check on the day
// (she is no longer pregnant), then the service. Males and females already served or in heat on
// the day are passed over, so running it again writes nothing twice. All or nothing: false when
// the action was undone.
bool Registrar(const std::vector<int32_t>& animales, int32_t idToro, const QDate& fecha);

// The heats and services of those animals on the day, as an updatable result of the grid's
// services columns (empty when the list is).
std::shared_ptr<db::Recordset> ServiciosDelDia(const std::vector<int32_t>& animales, const QDate& fecha);

// The services layout of the grid, its columns bound to that result: the day, the female and the
// sire shown by name, remarks, the employee from the employees' list, the kind hidden. The female
// and sire lists follow the day of the current row, and are not filled when there is no row.
void DisponerGrilla(grid::DataGrid& grilla);

} // namespace ServiciosMultiples
