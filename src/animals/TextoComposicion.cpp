#include "animals/TextoComposicion.h"

#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"

#include <cmath>

namespace TextoComposicion {

long long Porcentaje(double num, double den)
{
    if (den == 0)
        throw ErrorEjecucion(NumError::DivisionPorCero, QStringLiteral("División por cero"));
    // nearbyint rounds halves to the even neighbour: 12.5 gives 12, 37.5 gives 38.
    return static_cast<long long>(std::nearbyint(num / den * 100));
}

QString Componer(Trampa& t, const double (&num)[4], const double (&den)[4], const std::function<QString(int)>& nombre)
{
    QString texto;
    for (int k = 0; k < 4; ++k) {
        if (!(num[k] > 0))
            continue;
        if (!t.paso([&] {
                QString parte = QString::number(Porcentaje(num[k], den[k])) + QStringLiteral("% ") + nombre(k);
                texto += k == 0 ? parte : QStringLiteral(" ") + parte;
            }))
            break;
    }
    return texto;
}

QString DeFila(Trampa& t, IDataBase& bd)
{
    static const char* const Cortos[4] = {"Razas.NombreCorto", "Razas_1.NombreCorto", "Razas_2.NombreCorto",
                                          "Razas_3.NombreCorto"};
    const auto numero = [](const Variant& v) { return v.sinValor() ? 0.0 : v.toDouble(); };
    double num[4];
    double den[4];
    for (int k = 0; k < 4; ++k) {
        num[k] = numero(bd.valor(QStringLiteral("Num%1").arg(k + 1)));
        den[k] = numero(bd.valor(QStringLiteral("Den%1").arg(k + 1)));
    }
    return Componer(t, num, den, [&](int k) { return bd.valor(QString::fromLatin1(Cortos[k])).toString(); });
}

} // namespace TextoComposicion
