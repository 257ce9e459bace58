#include "data/ConexionFinca.h"

std::shared_ptr<db::BaseDatosDAO> gBaseDatos;
std::shared_ptr<db::ConexionADO> gConexionADO;
QString gClaveBaseDatos;
int gModoFinca = 0;
int gTipoDispositivo = 1;

namespace ConexionFinca {

void abrir(const QString& ruta)
{
    cerrar();
    // Both sides share one handle: result sets are read whole, so an open one never blocks a
    // write of the other side, and each side sees the other's writes at once.
    auto conexion = db::Conexion::abrir(ruta, gClaveBaseDatos);
    gBaseDatos = std::make_shared<db::BaseDatosDAO>(conexion);
    gConexionADO = std::make_shared<db::ConexionADO>(conexion);
}

void cerrar()
{
    if (gBaseDatos && gBaseDatos->conexion())
        gBaseDatos->conexion()->cerrar();
    gBaseDatos.reset();
    gConexionADO.reset();
}

bool abierta()
{
    return gBaseDatos && gBaseDatos->abierta();
}

} // namespace ConexionFinca
