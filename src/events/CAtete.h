// A cross-fostering: piglets moved from the litter of a giving sow to that of a receiving sow.
// For now only the number a new cross-fostering takes, which the data-entry grid gives a row
// when it starts, so that the piglet links saved with the row can carry it.
#pragma once

#include <cstdint>

class CAtete {
public:
    // The largest cross-fostering number plus 1; 1 for the first.
    static int32_t ObtenerSiguienteID();
};
