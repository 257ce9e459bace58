#include "animals/CalculosGrafica.h"

#include "platform/core/ErrorEjecucion.h"

#include <cmath>
#include <limits>

namespace CalculosGrafica {

double ObtenerRestoDivision(double a, double b)
{
    return a - std::floor(a / b) * b;
}

QString ObtenerEdadTexto(int32_t dias)
{
    const double anios = std::floor(dias / 365.0);
    const double producto = anios * 365;
    if (producto > std::numeric_limits<int16_t>::max() || producto < std::numeric_limits<int16_t>::min())
        throw ErrorEjecucion(NumError::Desbordamiento, QStringLiteral("Desbordamiento"));
    const double meses = std::floor(ObtenerRestoDivision(dias / 30.416, 12));
    const double resto = std::nearbyint((dias - producto) - meses * 30.416);
    return QStringLiteral("%1a %2m %3d").arg(static_cast<long long>(anios)).arg(static_cast<long long>(meses)).arg(static_cast<long long>(resto));
}

int32_t Techo(double valor)
{
    const double entero = std::floor(valor);
    if (QString::number(entero, 'g', 15).toDouble() == QString::number(valor, 'g', 15).toDouble())
        return static_cast<int32_t>(std::nearbyint(valor));
    return static_cast<int32_t>(entero) + 1;
}

std::vector<Medida> Muestrear(const std::vector<Medida>& medidas, int n)
{
    std::vector<Medida> r;
    if (medidas.size() < 2)
        return medidas;
    const QDateTime inicio = medidas.front().fecha;
    const int span = static_cast<int>(inicio.date().daysTo(medidas.back().fecha.date()));
    std::vector<int> desplazamientos;
    if (span <= 9) {
        for (int o = 0; o <= span; ++o)
            desplazamientos.push_back(o);
    } else {
        for (int k = 0; k <= n; ++k)
            desplazamientos.push_back(Techo(static_cast<double>(k) * span / n));
    }
    const auto dias = [](const QDateTime& a, const QDateTime& b) { return a.msecsTo(b) / 86400000.0; };
    size_t previa = 0;
    size_t siguiente = 1;
    const auto pendiente = [&] {
        const double d = std::floor(dias(medidas[previa].fecha, medidas[siguiente].fecha));
        return d == 0 ? 0.0 : (medidas[siguiente].valor - medidas[previa].valor) / d;
    };
    double m = pendiente();
    for (int o : desplazamientos) {
        const QDateTime dia = inicio.addDays(o);
        while (dia > medidas[siguiente].fecha && siguiente + 1 < medidas.size()) {
            previa = siguiente;
            ++siguiente;
            m = pendiente();
        }
        r.push_back({dia, dias(medidas[previa].fecha, dia) * m + medidas[previa].valor});
    }
    return r;
}

} // namespace CalculosGrafica
