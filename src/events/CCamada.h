// The litter of a farrowing. For now only what a female's reproductive status asks: whether her
// latest farrowing up to a date is a real one (a parity above the placeholder 0).
#pragma once

#include <QDate>
#include <cstdint>

class CCamada {
public:
    static bool TieneCamada(int32_t idHembra, const QDate& fecha);
};
