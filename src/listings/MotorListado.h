// What the listing run needs of the work-table engine: the work table `Personalizado` (every
// column text, the key column `Animal` first, "-" for a missing value) built from a listing's
// stored view, with its typed totals table `Totales` beside it; the seven totals rows; the
// custom listing page; sending the listed animals to groups; and the column-type dictionary.
// The engine's own build is the work-table subsystem's; this is the least of it that the run
// calls, kept behind these names so that the run does not change when the engine takes over.
#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

namespace MotorListado {

// Column name to field-type number (1 yes/no, 3 integer, 4 long, 5 currency, 7 double, 8 date,
// 10 text); a name outside it has no entry.
const QHash<QString, int>& DicCamposTipo();
// Drops the work tables and builds `Personalizado` and an empty `Totales` from a stored view or
// table (a name from the listing catalogue, never typed by a user).
void GeneraTabla(const QString& fuente);
// Appends the seven totals rows of the columns of `Personalizado` (an empty list: every column)
// to `Totales`: the count of values, sum, mean, largest, smallest, median and the number of
// groupings, each by the column's kind. Nothing when the work table is empty or missing.
void LlenarTotales(const QString& columnas);
// Whether the custom listing page can be written, and writing it into `Informe.htm`.
bool ImprimirDisponible();
void Imprimir();
// Adds every animal of the work table to each group, with today's date, leaving out those that
// already have a row in the group; nothing unless the work table has rows, its first column is
// `Animal` and the first group id is at least 1. All groups or none.
void EnviarAnimalesAGrupo(const std::vector<int32_t>& grupos);

} // namespace MotorListado
