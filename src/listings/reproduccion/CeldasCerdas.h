// Header cells that several listings of the herd's females share: the identification columns
// that open their pages (the animal, her alternate identification, dam, sire, breed, age) and the
// groups of her last farrowing and litter, in the data tables and in the totals table.
#pragma once

#include "listings/marco/MarcoListado.h"

#include <vector>

namespace reproduccion::celdas {

// "ID Animal", "Ident. Alterna", "Madre", "Padre", "Raza", "Edad" as columns 0 to 4, each over
// both header rows.
std::vector<marco::Celda> identificacion();
// The same in the totals table; the animal's cell is `anchoAnimal` wide.
std::vector<marco::Celda> identificacionTotales(const QString& anchoAnimal = QStringLiteral("10"));

// The litter at birth as columns 5 to 11 of the second header row: parity, farrowing date, born,
// mummified, stillborn, born alive, birth weight.
std::vector<marco::Celda> camadaAlNacer();
std::vector<marco::Celda> camadaAlNacerTotales();

} // namespace reproduccion::celdas
