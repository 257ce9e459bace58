// The listing catalogue: what a listing number means. Built once, the first time the listing
// run needs it, for the farm mode of the installation (`gModoFinca` 1: a fattening farm by
// lots, where fourteen entries take their lot variants); never rebuilt while the program runs.
#pragma once

#include "listings/CListadoDto.h"

#include <map>
#include <optional>

namespace basListados {

using DiccionarioListados = std::map<int, CListadoDto>;

// Builds the catalogue when it does not exist yet; otherwise does nothing.
void LlenarDiccionarioListados();
// The catalogue as built (empty before the first `LlenarDiccionarioListados`).
const DiccionarioListados& DicListados();
// The entry of a number, after building the catalogue; none for a number without one.
std::optional<CListadoDto> EntradaListado(int numero);

// The catalogue of a farm mode, built afresh (what `LlenarDiccionarioListados` keeps).
DiccionarioListados CatalogoDelModo(int modoFinca);

} // namespace basListados
