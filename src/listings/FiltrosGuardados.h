// Saved filters: a named copy of the criteria in `FiltroPersonalizado` with its rows in
// `FiltroPersonalizadoDetalle`. The criteria wizard loads one into `Filtro` when it opens to edit
// it and stores `Filtro` back into it when it finishes.
#pragma once

#include <cstdint>

namespace FiltrosGuardados {

// Empties `Filtro` (made first when the farm file lacks it) and copies the saved filter's rows
// into it.
void IniciarFiltro(int32_t idFiltro);
// Appends the saved filter's rows to `Filtro` (the caller empties it first).
void InsertarFiltrosGuardados(int32_t idFiltro);
// Replaces the saved filter's rows by the rows of `Filtro`: the old rows get their deletion
// records for the synchronisation, then go; all of it or nothing.
void InsertarFiltros(int32_t idFiltro);

} // namespace FiltrosGuardados
