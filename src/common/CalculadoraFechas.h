// The arithmetic of the date calculator: a date plus or minus the days typed in a box, the
// days between two dates, and the farm's gestation length.
#pragma once

#include <QDate>
#include <QString>

namespace CalculadoraFechas {

// The gestation length used when the farm has no "DiasGestacion" parameter.
inline constexpr const char* DiasGestacionPorDefecto = "280";

// `fecha` moved by the days typed in `dias` (forward with `signo` 1, back with -1). An empty
// box gives today. A fraction of a day moves the time of day, which a date does not show.
// A text that is not a number raises 13; a result outside the calendar (years 100 to 9999)
// raises 6.
QDate moverDias(const QDate& fecha, const QString& dias, int signo);

// The days between two dates, whichever comes first.
qint64 diasEntre(const QDate& a, const QDate& b);

// The farm's gestation length as stored (the parameter "DiasGestacion" read through the ADO
// connection), or "280" when the farm has no such parameter.
QString diasGestacion();

} // namespace CalculadoraFechas
