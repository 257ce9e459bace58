// The animals selected in the installations window's animal list, in list order: each item's key
// is "k", the animal's id in ten digits, then the entry date of its stay.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace controls {
class ListView;
}

namespace SeleccionAnimales {

// The id that an item's key holds (its characters 2 to 11); 0 when they are no number.
int32_t IDDeClave(const QString& clave);
// The ids of the selected items, first to last; none without a list.
std::vector<int32_t> Seleccionados(const controls::ListView* lista);

} // namespace SeleccionAnimales
