// The valuation price lists (`ParamValor`): the rows of one sex and one method (per head by age,
// or per kilogram) that share one date form a list, and the list in force at a date is the one
// with the latest date not after it, ordered by age. Also the check of a price row typed in the
// parameters window's grid.
#pragma once

#include <QDate>
#include <QString>
#include <memory>

namespace db {
class Recordset;
}

namespace ListasValorizacion {

// The list in force at the date, updatable: Fecha, Edad, Valor, Sexo, PorKilo, Modificado and
// GuidValorizacionParametro, in that order.
std::shared_ptr<db::Recordset> abrir(bool hembras, bool porKilo, const QDate& fin);

// The check of a typed row: the column (0 date, 1 age, 2 value) of the first failure with its
// message, or -1 when the row passes. A date must not be empty; age and value must be numbers.
int columnaNoValida(const QString& fecha, const QString& edad, const QString& valor, QString& mensaje);

} // namespace ListasValorizacion
