// The criteria table around the criteria wizard: prepared when the wizard opens (emptied, or
// filled from the saved filter it edits), stored into that saved filter when it finishes, and
// emptied when it closes. The wizard's three choices are kept here between the opening and the
// finish.
#pragma once

#include <cstdint>

namespace basReportes {

// Keeps the choices, then empties `Filtro` and, when `cargar`, copies the saved filter into it.
void ConfigurarFiltro(bool cargar, bool guardar, int32_t idFiltro);
// When `guardar` was kept, replaces the saved filter's rows by the rows of `Filtro`; then
// forgets it.
void GuardarFiltro();
// Empties `Filtro`.
void LimpiarFiltro();

} // namespace basReportes
