// The supplies inventory as the catalogue grids ask of it: a supply element and the preventive
// treatment of the same name are twins, and deleting one deletes the other, unless either is in
// use (inventory movements of the element, health records of the treatment).
#pragma once

#include <QString>

namespace basKardex {

// The check before a supply element row goes: refused (false, after a warning box "Error al
// eliminar el registro" with the reason) when the element or its twin is in use; otherwise the
// twin treatment is deleted with its deletion record and the answer is true.
bool EliminarInsumoDesdeElementos(const QString& descripcion);
// The same for a treatment row: the twin supply element is deleted.
bool EliminarInsumoDesdeEventos(const QString& descripcion);

} // namespace basKardex
