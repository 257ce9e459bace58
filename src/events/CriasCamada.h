// The piglets of one litter as the litter piglet picker lists them. A litter's current piglets
// are those born in it, then, fostering by fostering in date order, less those it gave and plus
// those it received: a piglet fostered out and back in counts, one fostered in and out again does
// not. They are kept in the work table `tmpIdAnimal` of the farm file (made on first need).
#pragma once

#include "platform/core/Variant.h"

#include <cstdint>
#include <memory>

namespace db {
class Recordset;
}
namespace grid {
class XArrayDB;
}

namespace CriasCamada {

// Fills `tmpIdAnimal` with the litter's current piglets. False when the handler answered leave.
bool CrearTablaTmpAnimal(int32_t idCamada);

// Rows for the picker, one per piglet on the farm: name, sex (-1 female, 0 male), then the values
// the user types and the tick, then the animal's number. Null when the handler answered leave.
// The current piglets, for a cross-fostering (weight 0, not ticked).
std::shared_ptr<db::Recordset> ParaAtetar(int32_t idCamada);
// The current piglets not yet weaned, for a weaning (weight 0, not ticked).
std::shared_ptr<db::Recordset> ParaDestetar(int32_t idCamada);
// The piglets born in the litter, by name, for deaths (empty certificate and remarks, not ticked).
std::shared_ptr<db::Recordset> ParaMuerte(int32_t idCamada);

// A tick cell that is set: true, or the -1 that the farm file keeps for it.
bool EstaMarcada(const Variant& celda);
// The rows of the array whose cell in the column is ticked.
int ObtenerCriasSeleccionadas(const grid::XArrayDB& crias, int columna);

} // namespace CriasCamada
