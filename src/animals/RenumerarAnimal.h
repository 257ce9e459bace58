// Giving a stored animal another number. The number is the key by which every record names
// the animal (its stays, events, litters, identification, the offspring that name it as a
// parent), so the animal moves whole: its one row and every row that refers to it take the
// new number, with their change stamp renewed so that the synchronisation sends them again.
// Run it inside the user action that saves the animal, so that the move lands whole or not.
#pragma once

#include <cstdint>

namespace RenumerarAnimal {

// Moves animal `viejo` to the free number `nuevo`. A number that another animal holds raises
// 3022 (duplicate value) before anything is written; the same number changes nothing.
void Mover(int32_t viejo, int32_t nuevo);

} // namespace RenumerarAnimal
