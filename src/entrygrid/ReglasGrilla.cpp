#include "entrygrid/ReglasGrilla.h"

#include "events/DiaEvento.h"

#include <cmath>

namespace ReglasGrilla {

std::optional<double> numero(const Variant& v)
{
    switch (v.tipo()) {
    case Variant::Tipo::Long:
    case Variant::Tipo::Double:
    case Variant::Tipo::Boolean: return v.toDouble();
    case Variant::Tipo::String: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    }
    default: return std::nullopt;
    }
}

QDate dia(const Variant& v)
{
    if (v.tipo() == Variant::Tipo::Date)
        return v.toDate().date();
    if (v.tipo() == Variant::Tipo::String)
        return DiaEvento::dia(v.toString());
    return {};
}

double redondearCuartos(double x)
{
    const double entero = std::floor(x);
    const double centesimos = std::round((x - entero) * 100.0);
    const double cuartos = centesimos / 25.0;
    if (cuartos - std::floor(cuartos) >= 0.5)
        return entero + std::floor(cuartos + 1) * 0.25;
    return entero + std::floor(cuartos) * 0.25;
}

bool esCuarto(double x)
{
    const double c = x * 4.0;
    return c == std::floor(c);
}

double validarSuma(double litros, double bonificacion, double litrosCuota)
{
    if (litrosCuota != 0 && litros > litrosCuota)
        return litrosCuota * bonificacion;
    return litros * bonificacion;
}

TotalVenta totalVenta(double litros, double precioBase, double litrosCuota, double precioCuota,
                      const std::array<double, 10>& bonificaciones)
{
    const bool sobreCuota = litros - litrosCuota > 0 && litrosCuota > 0;
    double bonos = 0;
    for (double b : bonificaciones)
        bonos += validarSuma(litros, b, litrosCuota);
    TotalVenta r;
    r.total = (sobreCuota ? precioBase * litrosCuota : precioBase * litros) + bonos
        + (sobreCuota ? precioCuota * (litros - litrosCuota) : 0.0);
    if (litros != 0)
        r.promedio = std::round(r.total / litros * 100.0) / 100.0;
    return r;
}

int conteo(double n)
{
    return static_cast<int>(std::nearbyint(n));
}

std::optional<Aprobacion> cuadrarRechazados(int total, int aprobados, std::optional<int> rechazados)
{
    if (rechazados && aprobados + *rechazados == total)
        return std::nullopt;
    if (total - aprobados < 0)
        return Aprobacion{total, 0};
    return Aprobacion{aprobados, total - aprobados};
}

bool llevaFechaFija(const QString& clave)
{
    static const char* const claves[] = {"Calores",      "Palpaciones",       "Partos",        "PartosCamada",
                                         "Transferencia", "Ordeno",           "Leche",         "Destetes",
                                         "MuerteCamada", "DesteteCamada",     "DesteteIndividual", "Secado",
                                         "Mastitis",     "CondicionCorporal", "DatosDronBromatologico",
                                         "DatosDronAforo", "DatosDronMinerales"};
    for (const char* c : claves)
        if (clave == QLatin1String(c))
            return true;
    return false;
}

} // namespace ReglasGrilla
