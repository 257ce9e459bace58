#include "listings/CCampoListadoPersonalizado.h"

#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"

CCampoListadoPersonalizado::CCampoListadoPersonalizado()
    : m_bd(basFactories::ObtenerBaseDatos(1))
{
}

void CCampoListadoPersonalizado::setTipoConexion(int tipo)
{
    m_bd = basFactories::ObtenerBaseDatos(tipo);
}

std::vector<CCampoListadoPersonalizado>
CCampoListadoPersonalizado::ObtenerCampoListadoPersonalizadoByListado(int32_t idListado)
{
    std::vector<CCampoListadoPersonalizado> campos;
    Trampa t(QStringLiteral("ObtenerCampoListadoPersonalizadoByListado"), QStringLiteral("CCampoListadoPersonalizado"));
    t.paso(1, [&] {
        m_bd->OpenRecordset(QStringLiteral(
                                "SELECT l.IDCampoListadoPersonalizado, l.IDListadoPersonalizado, l.IDCampoPersonalizado, "
                                "l.Agrupado, l.Ordenado, l.Orden, c.Nombre, c.Consulta, c.Tabla "
                                "FROM CampoListadoPersonalizado l INNER JOIN CampoPersonalizado c "
                                "ON l.IDCampoPersonalizado = c.IDCampoPersonalizado "
                                "WHERE l.IDListadoPersonalizado = ? "
                                "ORDER BY l.Agrupado IS NULL, l.Agrupado, l.Orden"),
                            {idListado});
        auto numero = [&](const char* nombre) {
            const Variant v = m_bd->valor(QLatin1String(nombre));
            return v.sinValor() ? 0 : static_cast<int>(v.toLong());
        };
        while (!m_bd->Eof()) {
            CCampoListadoPersonalizado c = *this;
            c.IDCampoListadoPersonalizado = numero("IDCampoListadoPersonalizado");
            c.IDListadoPersonalizado = numero("IDListadoPersonalizado");
            c.IDCampoPersonalizado = numero("IDCampoPersonalizado");
            c.Agrupado = numero("Agrupado");
            c.Ordenado = numero("Ordenado");
            c.Orden = numero("Orden");
            c.NombreCampo = m_bd->valor("Nombre").toString();
            c.Consulta = m_bd->valor("Consulta").toString();
            c.Tabla = m_bd->valor("Tabla").toString();
            campos.push_back(std::move(c));
            m_bd->MoveNext();
        }
    });
    m_bd->CloseRecordset();
    return campos;
}
