// Days of the event records. The records keep their dates as text (any form in which the program
// reads a typed date); statements compare whole days, binding the bounds of a day so that a time
// of day stored with a row never moves it to another day:
//     on day D          Fecha >= desde(D) AND Fecha < hasta(D)
//     before day D      Fecha < desde(D)
//     on or before D    Fecha < hasta(D)
//     after day D       Fecha >= hasta(D)
#pragma once

#include "platform/core/Variant.h"

#include <QDate>
#include <QString>

namespace DiaEvento {

// The day that a date text holds; invalid when the text is empty or no date.
QDate dia(const QString& texto);
// The first instant of a day, and the first instant of the day after.
Variant desde(const QDate& d);
Variant hasta(const QDate& d);
// A day as the records hold it after loading (the canonical text); empty for an invalid day.
QString texto(const QDate& d);
// Today.
QDate hoy();
// The day of a record's date text as a statement value; raises 13 (type mismatch) when the text
// is empty or no date, as the engine would refuse such a row.
Variant valorDia(const QString& texto);

// A farm parameter's text read as a number the way the records read them: the leading number of
// the text ("114 días" is 114), 0 when it has none.
double numero(const QString& texto);
// The same taken as a whole number, halves to the even neighbour.
int entero(const QString& texto);
// The `Valor` of a `ParametrosVarios` row read afresh from the farm file; empty when missing,
// which `existe` tells apart from an empty value.
QString parametro(const QString& nombre, bool* existe = nullptr);

} // namespace DiaEvento
