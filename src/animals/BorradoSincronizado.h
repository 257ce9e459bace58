// Deleting synchronised rows as part of a user action: the deletion records of the rows that a
// condition selects are written first, then the rows go, each as a step of the procedure. A
// step that was not done (refused, or passed over by the user) makes the pair answer false, and
// the caller gives up its action: no row is deleted unrecorded, no record is kept of a row that
// stays.
#pragma once

#include "platform/db/Conexion.h"

class IDataBase;
class Trampa;

namespace BorradoSincronizado {

// The pair on the table of the synchronisation number; the condition is SQL over the table's
// own columns (fixed by the calling code), its values bound from `parametros`.
bool Par(Trampa& t, IDataBase& bd, int numeroTabla, const QString& columnaGuid, const QString& condicion,
         const db::Parametros& parametros);

} // namespace BorradoSincronizado
