#include "listings/CCampoPersonalizado.h"

#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"

CCampoPersonalizado::CCampoPersonalizado()
    : m_bd(basFactories::ObtenerBaseDatos(1))
{
}

CCampoPersonalizado::~CCampoPersonalizado() = default;

void CCampoPersonalizado::setTipoConexion(int tipo)
{
    m_bd = basFactories::ObtenerBaseDatos(tipo);
}

void CCampoPersonalizado::Init(int32_t id)
{
    cargar(QStringLiteral("IDCampoPersonalizado = ?"), id);
}

void CCampoPersonalizado::InitByNombre(const QString& nombre)
{
    cargar(QStringLiteral("Nombre = ? COLLATE BINARY"), nombre);
}

void CCampoPersonalizado::cargar(const QString& condicion, const Variant& valor)
{
    Trampa t(QStringLiteral("Init"), QStringLiteral("CCampoPersonalizado"));
    t.paso(1, [&] {
        m_bd->OpenRecordset("SELECT IDCampoPersonalizado, Nombre, Tipo, Consulta, Tabla, Activo FROM CampoPersonalizado WHERE "
                                + condicion + " ORDER BY IDCampoPersonalizado LIMIT 1",
                            {valor});
        if (m_bd->Eof())
            return;
        IDCampoPersonalizado = static_cast<int32_t>(m_bd->valor("IDCampoPersonalizado").toLong());
        Nombre = m_bd->valor("Nombre").toString();
        Tipo = m_bd->valor("Tipo").toString();
        Consulta = m_bd->valor("Consulta").toString();
        Tabla = m_bd->valor("Tabla").toString();
        const Variant activo = m_bd->valor("Activo");
        Activo = !activo.sinValor() && activo.toBool();
    });
    m_bd->CloseRecordset();
}
