// Small lookups and text helpers of the listing writers: the n-th word of a statement's text
// (its column names), an animal's family and name, and the cuts of the work table to the chosen
// labours and installations.
#pragma once

#include <QString>
#include <cstdint>

namespace basListados {

// The n-th word (from 1) of a text and, through `cuenta`, the number of words: words end at a
// blank, ",", ";", CR or LF, a bracketed name keeps its blanks and brackets, and the text's last
// character is never read. After the requested word only the character that ended it is
// skipped; a ";" that ends another word ends the scan.
QString SiguientePalabra(int n, const QString& texto, int& cuenta);
// The animal's family; "" when it has none or the animal is unknown.
QString CargaFamilia(int32_t idAnimal);
// The animal's name; "" when the animal is unknown.
QString NombreAnimal(int32_t idAnimal);

// The work table keeps only the rows of the chosen labours (`IDLabor`) and then of the chosen
// installations (`IDPotrero`); each list is the ids between single quotes joined by ", ", and an
// empty list keeps every row for its column.
void FiltrarLabores(const QString& labores, const QString& potreros);
// The work table keeps only the rows of the chosen installations.
void FiltrarPotreros(const QString& potreros);

} // namespace basListados
