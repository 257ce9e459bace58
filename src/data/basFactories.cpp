#include "data/basFactories.h"

#include "data/CDatabaseADODB.h"
#include "data/CDatabaseDAO.h"
#include "data/ConexionFinca.h"

namespace basFactories {

std::unique_ptr<IDataBase> ObtenerBaseDatos(int tipoConexion, std::shared_ptr<db::Conexion>* conexion)
{
    std::unique_ptr<IDataBase> base;
    std::shared_ptr<db::Conexion> c = conexion ? *conexion : nullptr;
    if (tipoConexion == 0) {
        base = std::make_unique<CDatabaseADODB>();
        if (!c && gConexionADO)
            c = gConexionADO->conexion();
    } else {
        base = std::make_unique<CDatabaseDAO>();
        if (!c && gBaseDatos)
            c = gBaseDatos->conexion();
    }
    if (conexion)
        *conexion = c;
    base->setDatabase(c);
    return base;
}

} // namespace basFactories
