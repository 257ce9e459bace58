#include "installations/CPotrero.h"

#include "data/ConexionFinca.h"

namespace CPotrero {

int ObtenerIDPotreroPrincipal()
{
    if (!gBaseDatos)
        return -1;
    auto rs = gBaseDatos->OpenRecordset("SELECT IDPotrero FROM Potreros WHERE TipoInstalacion = 1 ORDER BY IDPotrero LIMIT 1");
    return rs->Eof() ? -1 : rs->valor(0).toInt32();
}

} // namespace CPotrero
