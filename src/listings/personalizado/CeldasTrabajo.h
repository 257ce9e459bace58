// How every cell of a work table but its key ends after the calculation pass, written as one SQL
// expression per column so that a whole table is treated in one statement (the copy of a stored
// view, or one update of a table built otherwise):
// - a Null or blank cell takes the missing-value mark "-";
// - a "Calculado" cell stays for its column's rule, or takes "-" when no rule has that name;
// - a placeholder of a rule not written yet ("Cal", "Cal.", "Calc", "Calc.", "Calcular") stays,
//   and is counted for a note in the error log;
// - a stored value of a column with a display form takes that form; any other stays.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace db {
class Conexion;
}

namespace CeldasTrabajo {

// Makes the cell functions known to the connection and starts the counts afresh.
void preparar(db::Conexion& conexion);
// The expression of a cell of the column: `celda` is the SQL text of the stored cell, `valor` the
// text to keep when the cell stays (the cell itself when empty).
QString expresion(const QString& columna, const QString& celda, const QString& valor = QString());
// How many placeholders of rules not written yet each column held, since `preparar`.
const QHash<QString, qint64>& pendientes();
// The display forms that failed (a whole number out of range), one line each; the cell kept its
// value.
const QStringList& fallas();

} // namespace CeldasTrabajo
