#include "data/AccionUsuario.h"

#include "data/ConexionFinca.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

namespace {

// One process, one thread: the scopes open now, and whether the action they make up was given up.
int gAccionesAbiertas = 0;
bool gAccionAbandonada = false;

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
    ++gAccionesAbiertas;
}

AccionUsuario::~AccionUsuario()
{
    deshacer();
}

bool AccionUsuario::abandonada()
{
    return gAccionAbandonada;
}

void AccionUsuario::abandonar()
{
    if (gAccionesAbiertas > 0)
        gAccionAbandonada = true;
}

void AccionUsuario::cerrar()
{
    m_abierta = false;
    if (--gAccionesAbiertas == 0)
        gAccionAbandonada = false;
}

void AccionUsuario::confirmar()
{
    if (m_confirmada)
        return;
    // The user already chose to leave: the action is undone without a further question.
    if (m_abierta && gAccionAbandonada) {
        deshacer();
        return;
    }
    if (!m_abierta) {
        if (!m_conexion)
            return; // no farm file: there was nothing to keep
        throw ErrorEjecucion(NumError::AccionPerdida,
                             "La operación se deshizo por un fallo anterior; no se guardó ninguno de sus cambios.");
    }
    cerrar();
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
    cerrar();
    if (m_conexion->abierta())
        m_conexion->deshacerAccion();
}
