// The ways the work-table engine reads the texts of work-table cells, and how it writes a number
// without a pattern. Every column of a work table is text, so a total or a rule reads a value in
// one of three ways:
// - the leading number: blanks ignored, "." as the decimal point, a sign and an exponent taken,
//   reading stops at the first character that cannot go on; "1,234.5" gives 1, "7 kg" 7, "abc" 0;
// - the whole number: the whole text must be a number with "." for decimals and "," between
//   thousands, a currency sign allowed; "1,234.5" gives 1234.5, "$1,234.50" 1234.5, "7 kg" none;
// - the date: the canonical date text or a date as the pages write it.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace LecturasTexto {

double numeroInicial(const QString& texto);
std::optional<double> numeroCompleto(const QString& texto);
std::optional<QDateTime> fecha(const QString& texto);

// A number in its general form: up to 15 significant digits, "." as the decimal point, no
// thousands separator, no trailing zeros ("15", "2.5", "0.125").
QString textoNumero(double numero);

// Rounding as the program's patterns do: halves away from zero, to `decimales` places.
double redondear(double numero, int decimales);
// To the nearest whole number, halves to the even neighbour.
double redondearPar(double numero);

// A money amount as the system's currency format writes it: "$1,234.50", "-$3.00".
QString moneda(double numero);

} // namespace LecturasTexto
