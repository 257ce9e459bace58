// Reading the cells of a band row of the feeding grids into a record: an empty cell, or one
// that holds no number, counts as 0, so that the record's check names the missing value.
#pragma once

#include "platform/core/Variant.h"

#include <cstdint>

namespace CeldasBanda {

double numero(const Variant& celda);
// The number rounded to a whole one (halves to the even one).
int32_t entero(const Variant& celda);

} // namespace CeldasBanda
