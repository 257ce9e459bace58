// The lot pick list: every lot by name, as the lot windows and the search window offer them.
#pragma once

namespace controls {
class IListaItems;
}

namespace basDatos {

// Clears the list and adds every row of `Lote` ordered by name, read through a data-access
// object of the connection type (0 ADO, any other DAO): its name, or "[" name "  IN]" when its
// closing date is the zero date; item data the lot's id. With `agregarNuevo` a first entry
// "(Nuevo)" with item data 0.
void CargarComboLotes(controls::IListaItems& combo, bool agregarNuevo, int tipoConexion);

} // namespace basDatos
