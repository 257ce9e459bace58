#include "listings/ConexionListados.h"

#include "data/ConexionFinca.h"
#include "platform/core/ErrorEjecucion.h"

namespace ConexionListados {

db::Conexion& finca()
{
    if (!gBaseDatos || !gBaseDatos->abierta())
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, QStringLiteral("Variable de objeto no establecida"));
    return *gBaseDatos->conexion();
}

} // namespace ConexionListados
