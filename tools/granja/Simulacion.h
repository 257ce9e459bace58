// The reference farm's history: a breeding herd of so many sow places over so many years,
// lived through day by day from a seed. The same options give the same history.
#pragma once

#include "Historia.h"

#include <QDate>
#include <cstdint>

namespace granja {

struct OpcionesGranja {
    int cerdas = 5000;
    int anios = 10;
    uint64_t semilla = 1;
    // The last day of the farm's records. Fixed, so that a seed gives the same farm any day.
    QDate fin = QDate(2026, 6, 30);
};

Historia simular(const OpcionesGranja& opciones);

} // namespace granja
