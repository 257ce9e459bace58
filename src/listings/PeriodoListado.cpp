#include "listings/PeriodoListado.h"

#include <algorithm>
#include <initializer_list>

namespace PeriodoListado {

namespace {

bool entre(int n, std::initializer_list<std::pair<int, int>> tramos)
{
    return std::any_of(tramos.begin(), tramos.end(), [n](const auto& t) { return n >= t.first && n <= t.second; });
}

} // namespace

Diseno disenoDe(int numero)
{
    if (entre(numero, {{1, 5}, {8, 10}, {12, 13}, {15, 15}, {17, 19}, {27, 27}, {30, 30}, {33, 35}, {38, 38}, {43, 43},
                       {49, 51}, {53, 61}, {66, 67}, {69, 69}, {80, 80}, {82, 82}, {84, 84}}))
        return Diseno::Proyeccion;
    if (entre(numero, {{6, 7}, {11, 11}, {14, 14}, {16, 16}, {20, 26}, {28, 29}, {31, 32}, {36, 37}, {39, 42}, {46, 47},
                       {63, 63}, {65, 65}, {68, 68}, {70, 72}, {83, 83}, {100, 100}, {104, 105}}))
        return Diseno::Intervalo;
    return Diseno::Todos;
}

bool ocultaFiltro(int numero)
{
    return numero == 38 || numero == 42;
}

bool ocultaIdentAlterna(int numero)
{
    return numero >= 54 && numero <= 61;
}

Fechas fechasIniciales(int numero, const QDate& hoy)
{
    // Transfers look back over the month that ends today; the others look ahead from today.
    // Qt's month arithmetic takes the last day of a shorter month, as a month's interval of
    // dates should.
    if (numero == 39 || numero == 40)
        return {hoy.addMonths(-1), hoy, hoy};
    return {hoy, hoy.addMonths(1), hoy};
}

QDate proyeccionContable(const QDate& hoy)
{
    return QDate(hoy.year(), hoy.month(), 1).addMonths(1).addDays(-1);
}

QDate cierreContable(const QDate& dia)
{
    const QDate siguiente = dia.addMonths(1);
    return QDate(siguiente.year(), siguiente.month(), 1);
}

QDate inicioProyeccion()
{
    return QDate(1900, 1, 1);
}

QDate inicioContable()
{
    return QDate(1950, 1, 1);
}

} // namespace PeriodoListado
