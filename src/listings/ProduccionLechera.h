// The milk figures of a female's latest lactation before a day, from her milk recordings: the
// litres so far, litres per day, litres of the first 305 days and the lactation's length. The
// litres between two recordings are the days between them at the mean of the two.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace basListados {

struct FigurasLeche {
    QString litros;        // "0"
    QString litrosDia;     // "0.00"
    QString litros305;     // "0"
    QString dias;          // plain digits
};

// "-" in all four for a male, an unknown animal, or a female without a lactation with a first
// milking that started before the day.
FigurasLeche ProduccionLechera(int32_t idAnimal, const QDateTime& dia);

} // namespace basListados
