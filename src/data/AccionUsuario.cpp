#include "data/AccionUsuario.h"

#include "data/ConexionFinca.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

namespace {

std::shared_ptr<db::Conexion> conexionFinca()
{
    return gBaseDatos ? gBaseDatos->conexion() : nullptr;
}

} // namespace

AccionUsuario::AccionUsuario()
    : AccionUsuario(conexionFinca())
{
}

AccionUsuario::AccionUsuario(const IDataBase& base)
    : AccionUsuario(base.Database())
{
}

AccionUsuario::AccionUsuario(std::shared_ptr<db::Conexion> conexion)
    : m_conexion(std::move(conexion))
{
    if (!m_conexion || !m_conexion->abierta())
        return;
    m_conexion->empezarAccion();
    m_abierta = true;
}

AccionUsuario::~AccionUsuario()
{
    deshacer();
}

void AccionUsuario::confirmar()
{
    if (m_confirmada)
        return;
    if (!m_abierta) {
        if (!m_conexion)
            return; // no farm file: there was nothing to keep
        throw ErrorEjecucion(NumError::AccionPerdida,
                             "La operación se deshizo por un fallo anterior; no se guardó ninguno de sus cambios.");
    }
    m_abierta = false;
    m_conexion->confirmarAccion(); // undoes the action itself when it fails
    m_confirmada = true;
}

bool AccionUsuario::confirmar(Trampa& trampa, int paso)
{
    return trampa.paso(paso, [&] { confirmar(); }) && (m_confirmada || !m_conexion);
}

void AccionUsuario::deshacer()
{
    if (!m_abierta)
        return;
    m_abierta = false;
    if (m_conexion->abierta())
        m_conexion->deshacerAccion();
}
