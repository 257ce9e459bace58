// The margins of the sows by age class, kept for the relative-value listing: for each class of
// whole years (0 to 25) the sum of the sow margins above zero and how many there are. A build of
// the relative-value work table starts them from zero, its calculated columns fill them, and the
// relative value of each sow and the listing's table of means read them.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

inline constexpr int ClasesEdad = 26;

extern std::array<double, ClasesEdad> gSumaMargenPorEdad;
extern std::array<int32_t, ClasesEdad> gNumDatosPorEdad;

namespace MargenPorEdad {

void reiniciar();
// The age class of an `Edad` cell: the whole number before its first ".", 0 when the text does
// not start with a number or the class is below 1. It may be above 25 (no slot).
int claseEdad(const QString& edad);
// Adds a sow margin to its class; raises 9 for a class without a slot.
void sumar(int clase, double margen);

} // namespace MargenPorEdad
