#include "data/ConexionesAbiertas.h"

#include "data/ConexionFinca.h"
#include "platform/core/ErrorEjecucion.h"

namespace ConexionesAbiertas {

namespace {

[[noreturn]] void sinConexion()
{
    throw ErrorEjecucion(NumError::ObjetoNoEstablecido, QStringLiteral("Variable de objeto o bloque With no establecido"));
}

} // namespace

db::BaseDatosDAO& dao()
{
    if (!gBaseDatos)
        sinConexion();
    return *gBaseDatos;
}

db::ConexionADO& ado()
{
    if (!gConexionADO)
        sinConexion();
    return *gConexionADO;
}

} // namespace ConexionesAbiertas
