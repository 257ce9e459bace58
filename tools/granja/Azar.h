// The reference farm's source of chance: a small generator of our own, so that one seed gives
// the same farm on every machine and library (the standard distributions may differ between
// implementations). Each herd place draws from its own stream, derived from the seed and the
// place's number, so that what one sow lives through does not shift what the others do.
#pragma once

#include <cstdint>

namespace granja {

class Azar {
public:
    explicit Azar(uint64_t semilla, uint64_t flujo = 0);

    uint64_t siguiente();
    // Uniform in [0, 1).
    double uniforme();
    // A whole number from `desde` to `hasta`, both included.
    int entero(int desde, int hasta);
    bool probabilidad(double p);
    // Normal with that mean and standard deviation.
    double normal(double media, double desviacion);
    // Successes among `n` tries of probability `p`.
    int binomial(int n, double p);

private:
    uint64_t m_s[4];
    double m_normalGuardada = 0;
    bool m_hayNormal = false;
};

} // namespace granja
