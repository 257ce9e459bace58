// The history page of one animal: everything the farm file knows about it (record card,
// reproduction, litters, weights and body condition, health, stays in installations and the
// farms it passed through), written into the listing page file, which it replaces.
#pragma once

#include <cstdint>

namespace basListados {

// Writes the whole page and closes the file. An animal without a record still gets the other
// sections from their own data.
void ListHistoria(int32_t idAnimal);

} // namespace basListados
