#include "installations/BaseFinca.h"

#include "data/ConexionFinca.h"
#include "platform/core/ErrorEjecucion.h"

namespace BaseFinca {

namespace {
[[noreturn]] void sinFinca()
{
    throw ErrorEjecucion(NumError::ObjetoNoEstablecido, QStringLiteral("Variable de objeto no establecida"));
}
} // namespace

db::BaseDatosDAO& dao()
{
    if (!gBaseDatos)
        sinFinca();
    return *gBaseDatos;
}

db::ConexionADO& ado()
{
    if (!gConexionADO)
        sinFinca();
    return *gConexionADO;
}

} // namespace BaseFinca
