// The traceability listing: for each animal the user picks, the farms it passed through (farm,
// farm file, department, municipality, rural district, entry and exit), oldest first, under the
// farm's own head; shown in a new listing window, outside the listing run.
#pragma once

namespace basListados {

// Asks for the animals, writes the page and opens its window; a cancelled picker writes nothing.
void ListTrazabilidad();

} // namespace basListados
