#include "listings/personalizado/CachePaginas.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

namespace {

// 64 MiB (a negative size counts kibibytes): room for the work table and the records the
// calculation reads on a farm of some 160,000 animals.
constexpr long long PaginasAmplias = -65536;

} // namespace

CachePaginas::CachePaginas(std::shared_ptr<db::Conexion> conexion) : m_conexion(std::move(conexion))
{
    if (!m_conexion || !m_conexion->abierta())
        return;
    try {
        m_anterior = m_conexion->valorEscalar(QStringLiteral("PRAGMA cache_size")).toLong();
        // A cache already as large stays as it is (a nested use keeps the outer one's size).
        if (m_anterior <= PaginasAmplias)
            return;
        m_conexion->ejecutar(QStringLiteral("PRAGMA cache_size = ") + QString::number(PaginasAmplias));
        m_cambiado = true;
    } catch (const ErrorEjecucion&) {
        // The cache size only makes the work faster: without it the work is the same.
    }
}

CachePaginas::~CachePaginas()
{
    if (!m_cambiado || !m_conexion->abierta())
        return;
    try {
        m_conexion->ejecutar(QStringLiteral("PRAGMA cache_size = ") + QString::number(m_anterior));
    } catch (const ErrorEjecucion&) {
        // Left larger, the cache costs memory, never a result.
    }
}
