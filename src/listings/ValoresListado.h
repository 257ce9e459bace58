// One value each for a listing row or a calculated column of a work table, read afresh from the
// farm file at every call: the median of a text column, an animal's breed composition as a
// short text, its category at the listing's projection date and its daily weight gain between
// its last two weighings. The texts, placeholders for missing data included, go into the cells
// unchanged. Failures go to the central error handler under the procedure's name.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace basListados {

// The median of the numbers that the texts of a column begin with, over the rows whose text is
// neither Null, "-" nor empty; none when no row qualifies (callers read it as 0). The table and
// column are names chosen by the program.
std::optional<double> CalculoMediana(const QString& tabla, const QString& columna);
// The composition as each used slot's whole percentage followed by its breed's short name,
// joined by "_" ("50LW_25LD_25PI"); "-" without a composition.
QString RazaAnimal(int32_t idAnimal);
// The name of the animal's category at the projection date of the listing period (aged at its
// exit when it left before it); "  -" without sex or birth date.
QString Categoria(int32_t idAnimal);
// Grams gained per day between the animal's last two weighings, as "#,###" ("" for 0); "-" with
// fewer than two weighings of the animal, "0" with fewer than two weighings in the farm.
QString GananciaDiariaPeso(int32_t idAnimal);

// Whole numbers with "," between thousands, halves away from zero, "" for 0 ("#,###").
QString FormatoMiles(double valor);

} // namespace basListados
