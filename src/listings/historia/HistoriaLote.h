// The history page of one lot of a fattening farm: the common header, the lot's card (its record
// and its averages today) and its latest events up to today: entries, exits, stays, weighings,
// feedings, preventive and curative treatments.
#pragma once

#include <cstdint>

namespace basListados {

// Writes the page into the listing page file of the program folder, which it replaces. A lot id
// without a lot gives the no-data page.
void ListHistoriaLote(int32_t idLote);

} // namespace basListados

namespace historia {

// The lot card's history command: the page, then the listing window captioned by the listing
// run as the lots' history.
void ImprimirHistoriaLote(int32_t idLote);

} // namespace historia
