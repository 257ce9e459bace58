// The offspring inventory: the children of one animal (as dam or as sire) with their parents,
// breed, age, sex, colour, last weighing and category, and the totals block, on the listing
// frame of the hand-built listings.
#pragma once

#include <cstdint>

namespace basListados {

// Writes the page from the work table `Personalizado` and `Totales`.
void ListInventarioHijos();

} // namespace basListados

namespace historia {

// The animal window's offspring command: the work table of the animal's children, its totals,
// then the listing shown in a new listing window.
void MostrarInventarioHijos(int32_t idAnimal);

} // namespace historia
