#include "web/CParamAnalisisAutomatico.h"

#include "data/ConexionFinca.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/core/Fecha.h"

namespace {

std::shared_ptr<CParamAnalisisAutomatico>& compartido()
{
    static std::shared_ptr<CParamAnalisisAutomatico> instancia;
    return instancia;
}

std::shared_ptr<db::Conexion> conexionAbierta()
{
    return gBaseDatos ? gBaseDatos->conexion() : nullptr;
}

} // namespace

CParamAnalisisAutomatico::CParamAnalisisAutomatico() : m_bd(basFactories::ObtenerBaseDatos(1)), m_conexion(conexionAbierta())
{
    // A failure of the data-access object is reported by it; the values then stay empty.
    m_bd->OpenRecordset(QStringLiteral("SELECT IDParamAnalisisAutomatico, Valor FROM ParamAnalisisAutomatico"));
    while (!m_bd->Eof()) {
        const int64_t id = m_bd->valor(QStringLiteral("IDParamAnalisisAutomatico")).toLong();
        if (id >= 1 && id <= 7)
            m_valores[static_cast<size_t>(id - 1)] = m_bd->valor(QStringLiteral("Valor")).toString();
        m_bd->MoveNext();
    }
    m_bd->CloseRecordset();
}

CParamAnalisisAutomatico::~CParamAnalisisAutomatico() = default;

std::shared_ptr<CParamAnalisisAutomatico> CParamAnalisisAutomatico::Instancia()
{
    auto& instancia = compartido();
    // Values read from another farm file than the open one are not this farm's.
    if (!instancia || instancia->m_conexion != conexionAbierta())
        instancia = std::make_shared<CParamAnalisisAutomatico>();
    return instancia;
}

void CParamAnalisisAutomatico::NullInstancia()
{
    compartido().reset();
}

QString CParamAnalisisAutomatico::valor(int id) const
{
    return id >= 1 && id <= 7 ? m_valores[static_cast<size_t>(id - 1)] : QString();
}

void CParamAnalisisAutomatico::asignar(int id, const QString& v)
{
    if (id < 1 || id > 7)
        return;
    m_valores[static_cast<size_t>(id - 1)] = v;
    Guardar(id, v);
}

void CParamAnalisisAutomatico::Guardar(int id, const QString& v)
{
    Trampa t(QStringLiteral("Guardar"), QStringLiteral("CParamAnalisisAutomatico"));
    t.paso(1, [&] {
        m_bd->Execute(QStringLiteral("UPDATE ParamAnalisisAutomatico SET Valor = ?, Modificado = ? WHERE IDParamAnalisisAutomatico = ?"),
                      {v, Fecha::ahora(), id});
    });
}
