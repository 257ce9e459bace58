#include "Escritor.h"

#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"

namespace granja {

namespace {

// Rows per transaction: large enough that the engine writes in big strokes, small enough that a
// step's pages stay in memory.
constexpr int64_t FilasPorLote = 250000;

} // namespace

Escritor::Escritor(db::Conexion& conexion, Avance avance)
    : m_conexion(conexion), m_avance(std::move(avance)), m_ahora(Fecha::aTexto(Fecha::ahora()).toUtf8())
{
}

Escritor::~Escritor()
{
    m_sentencias.clear();
    if (m_transaccion)
        m_conexion.ejecutarScript(QStringLiteral("ROLLBACK"));
}

void Escritor::escribir(Historia& h)
{
    m_conexion.ejecutarScript(QStringLiteral("BEGIN"));
    m_transaccion = true;
    escribirListas(*this);
    escribirInstalaciones(*this, h);
    numerarAnimales(h);
    escribirAnimales(*this, h);
    escribirReproduccion(*this, h);
    escribirCamadas(*this, h);
    escribirSeguimiento(*this, h);
    escribirEstancias(*this, h);
    escribirSalidas(*this, h);
    m_sentencias.clear();
    m_conexion.ejecutarScript(QStringLiteral("COMMIT"));
    m_transaccion = false;
}

Sentencia& Escritor::sentencia(const QString& sql)
{
    for (auto& [texto, s] : m_sentencias)
        if (texto == sql)
            return *s;
    m_sentencias.emplace_back(sql, std::make_unique<Sentencia>(m_conexion.handle(), sql));
    return *m_sentencias.back().second;
}

bool Escritor::hayTabla(const QString& tabla) const
{
    return m_conexion.existeTabla(tabla);
}

void Escritor::fila(const QString& paso, int64_t hechas, int64_t total)
{
    if (++m_filasLote >= FilasPorLote)
        confirmar();
    if (m_avance && (hechas % 4096 == 0 || hechas == total))
        m_avance(paso, hechas, total);
}

void Escritor::confirmar()
{
    if (!m_transaccion)
        return;
    m_conexion.ejecutarScript(QStringLiteral("COMMIT; BEGIN"));
    m_filasLote = 0;
}

} // namespace granja
