// The arithmetic of the animal window's charts: an age in days written as years, months and
// days for the labels of the argument axis, the ceiling and the floor remainder the charts use,
// and the sampling of a curve of dated measures into evenly spread points.
#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

namespace CalculosGrafica {

// "1a 1m 5d": 365-day years, 30.416-day months taken modulo 12, the days left over rounded to
// the nearest (halves to even). An age whose years times 365 passes the 16-bit range (90 years or
// more, either sign) raises 6 (overflow).
QString ObtenerEdadTexto(int32_t dias);
// The ceiling of a value, where a value equal to a whole number in its first 15 significant
// digits counts as that whole number.
int32_t Techo(double valor);
// a - Int(a / b) * b with Int the largest whole number not above: in [0, b) for a positive b.
double ObtenerRestoDivision(double a, double b);

struct Medida {
    QDateTime fecha;
    double valor = 0;
};
// The curve through the measures (ordered by date) sampled at every day of a span of up to 9
// days, else at `n` + 1 days spread from the first to the last: each sample is the straight line
// between the two measures around its day. Two measures on one day give the earlier one's value.
std::vector<Medida> Muestrear(const std::vector<Medida>& medidas, int n);

} // namespace CalculosGrafica
