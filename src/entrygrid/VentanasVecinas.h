// Windows of other parts of the program that the data-entry window opens: the technician
// dialog of the visits and the milk-sale invoice window. Each part registers its window here
// when it starts; until one does, the data-entry window works without it.
#pragma once

#include "platform/core/Variant.h"

#include <cstdint>
#include <functional>

namespace grid {
class DataGrid;
}

namespace VentanasVecinas {

// Shows the technician dialog modally; a technician saved there writes its id into column 0 of
// the grid's current row.
void registrarTecnico(std::function<void(grid::DataGrid&)> abrir);
void abrirTecnico(grid::DataGrid& grilla);

// Shows the milk-sale invoice window, loading the invoice when a key is given.
void registrarFacturaLeche(std::function<void(const Variant& idMercado)> abrir);
void abrirFacturaLeche(const Variant& idMercado);

} // namespace VentanasVecinas
