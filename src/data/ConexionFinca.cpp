#include "data/ConexionFinca.h"

#include "data/ArchivoFinca.h"
#include "data/CDatosFinca.h"
#include "data/CParametrosVarios.h"
#include "data/basClavesPantalla.h"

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
    auto conexion = ArchivoFinca::abrir(ruta, gClaveBaseDatos);
    gBaseDatos = std::make_shared<db::BaseDatosDAO>(conexion);
    gConexionADO = std::make_shared<db::ConexionADO>(conexion);
    // The shared holders of the farm record and parameters are read again from the new file
    // at their next use; closing a file leaves them alone.
    CDatosFinca::NullInstancia();
    CParametrosVarios::NullInstancia();
}

void cerrar()
{
    // Screen passwords belong to the farm file: another file asks for its own.
    basClavesPantalla::OlvidarClaves();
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
