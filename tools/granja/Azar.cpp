#include "Azar.h"

#include <cmath>

namespace granja {

namespace {

uint64_t mezclar(uint64_t& x)
{
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t rotar(uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

Azar::Azar(uint64_t semilla, uint64_t flujo)
{
    uint64_t x = semilla ^ (flujo * 0xD1B54A32D192ED03ull);
    for (uint64_t& s : m_s)
        s = mezclar(x);
}

uint64_t Azar::siguiente()
{
    const uint64_t resultado = rotar(m_s[1] * 5, 7) * 9;
    const uint64_t t = m_s[1] << 17;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = rotar(m_s[3], 45);
    return resultado;
}

double Azar::uniforme()
{
    return static_cast<double>(siguiente() >> 11) * 0x1.0p-53;
}

int Azar::entero(int desde, int hasta)
{
    if (hasta <= desde)
        return desde;
    const uint64_t n = static_cast<uint64_t>(hasta - desde) + 1;
    return desde + static_cast<int>(siguiente() % n);
}

bool Azar::probabilidad(double p)
{
    return uniforme() < p;
}

double Azar::normal(double media, double desviacion)
{
    if (m_hayNormal) {
        m_hayNormal = false;
        return media + desviacion * m_normalGuardada;
    }
    // Box-Muller: two normals from two uniforms; the second is kept for the next call.
    double u1 = uniforme();
    while (u1 <= 0)
        u1 = uniforme();
    const double u2 = uniforme();
    const double r = std::sqrt(-2.0 * std::log(u1));
    m_normalGuardada = r * std::sin(2 * M_PI * u2);
    m_hayNormal = true;
    return media + desviacion * r * std::cos(2 * M_PI * u2);
}

int Azar::binomial(int n, double p)
{
    int k = 0;
    for (int i = 0; i < n; ++i)
        if (uniforme() < p)
            ++k;
    return k;
}

} // namespace granja
