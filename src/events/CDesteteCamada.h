// The weaning of a litter. For now only what a female's reproductive status asks: whether she
// weaned a litter after her latest farrowing before a date.
#pragma once

#include <QDate>
#include <cstdint>

class CDesteteCamada {
public:
    // True when she has a litter weaning before the date and after the day of her latest
    // farrowing before the date.
    static bool EsDesteta(int32_t idHembra, const QDate& fecha);
};
