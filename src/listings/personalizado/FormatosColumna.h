// The display forms that stored values of some work-table columns take in the calculation pass,
// chosen by the exact column name: sex and presence letters, yes/no words, ages in years and
// months, dates, money, and the dash of an unknown parent. Other columns keep their values.
#pragma once

#include <QString>

namespace FormatosColumna {

bool tieneFormato(const QString& columna);
// The display form of one stored value of the column (the value itself when the column has no
// form). Raises 6 for a whole number outside -32768 to 32767.
QString formatear(const QString& columna, const QString& valor);
// An age in months as whole years, a point and the remaining months in two digits ("2.05").
QString edadAniosMeses(double meses);

} // namespace FormatosColumna
