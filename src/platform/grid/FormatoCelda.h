// Display forms of cell values: the number and date patterns that grid columns and a few
// helpers name ("dd-MMM-yyyy", "Currency", "0.00", "#,##0", "###0.0#").
#pragma once

#include "platform/core/Variant.h"

namespace grid {

// Text of a value in a pattern; an empty pattern gives the value's plain text. Null and Empty
// give empty text. Number patterns use the program's decimal point (the default locale).
QString formatear(const Variant& valor, const QString& formato);
// A number in a pattern of '0' and '#' digits, an optional ',' for thousands and '.' for decimals.
QString formatearNumero(double numero, const QString& patron);

// Two values are the same cell value: numbers and booleans compare as numbers (true is -1),
// Null and Empty as no value, anything else by its text.
bool mismoValor(const Variant& a, const Variant& b);

} // namespace grid
