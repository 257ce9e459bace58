#include "Historia.h"

namespace granja {

Composicion Composicion::pura(Raza r)
{
    Composicion c;
    c.raza[0] = r;
    c.num[0] = 1;
    c.den[0] = 1;
    return c;
}

Composicion Composicion::cruce(Raza a, Raza b)
{
    Composicion c;
    c.raza = {a, b, Raza::Ninguna, Raza::Ninguna};
    c.num = {1, 1, 0, 0};
    c.den = {2, 2, 0, 0};
    return c;
}

Composicion Composicion::cria(const Composicion& padre, const Composicion& madre)
{
    const bool hayPadre = padre.raza[0] != Raza::Ninguna;
    const bool hayMadre = madre.raza[0] != Raza::Ninguna;
    Composicion c;
    double f = 1;
    if (hayPadre) {
        f = padre.den[0];
        for (int k = 0; k < 4 && padre.raza[k] != Raza::Ninguna; ++k) {
            c.raza[k] = padre.raza[k];
            c.num[k] = padre.num[k];
            c.den[k] = padre.den[k];
        }
    }
    if (hayMadre) {
        f *= madre.den[0];
        for (int k = 0; k < 4; ++k)
            if (c.den[k] > 0) {
                c.num[k] = c.num[k] * (f / c.den[k]);
                c.den[k] = f;
            }
        for (int k = 0; k < 4 && madre.raza[k] != Raza::Ninguna; ++k) {
            const double num = madre.num[k] * (f / madre.den[k]);
            for (int s = 0; s < 4; ++s) {
                if (c.raza[s] == madre.raza[k]) {
                    c.num[s] += num;
                    break;
                }
                if (c.raza[s] == Raza::Ninguna) {
                    c.raza[s] = madre.raza[k];
                    c.num[s] = num;
                    c.den[s] = f;
                    break;
                }
            }
        }
    }
    double total = 0;
    for (double n : c.num)
        if (n > 0)
            total += n;
    for (double& d : c.den)
        if (d > 0)
            d = total;
    return c;
}

} // namespace granja
