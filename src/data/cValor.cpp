#include "data/cValor.h"

#include "data/AccionUsuario.h"
#include "data/CargarPropiedad.h"
#include "data/Guid.h"
#include "data/IDataBase.h"
#include "data/Trampa.h"
#include "data/basFactories.h"
#include "platform/core/Fecha.h"

#include <cmath>
#include <functional>

namespace {

const QString Objeto = QStringLiteral("CValor");

// Currency keeps four decimals.
double moneda(double v)
{
    return std::round(v * 10000.0) / 10000.0;
}

} // namespace

cValor::cValor()
    : m_bd(basFactories::ObtenerBaseDatos(1))
{
}

cValor::~cValor() = default;

void cValor::Init(const QString& fecha, int edad, bool porKilo, bool sexo)
{
    m_fecha = fecha;
    m_edad = edad;
    m_porKilo = porKilo;
    m_sexo = sexo;
    Trampa t(QStringLiteral("Init"), Objeto);
    if (!t.paso(1, [&] {
            m_sql = QStringLiteral("SELECT * FROM ParamValor WHERE Fecha = ? AND Edad = ? AND PorKilo = ? AND Sexo = ?");
            m_bd->OpenRecordset(m_sql, {Variant(m_fecha).toDate(), m_edad, m_porKilo, m_sexo});
        }))
        return;
    t.paso(1, [&] {
        if (!m_bd->Eof()) {
            basFunciones::CargarPropiedad(m_fecha, *m_bd, QStringLiteral("Fecha"));
            basFunciones::CargarPropiedad(m_valor, *m_bd, QStringLiteral("Valor"));
            basFunciones::CargarPropiedad(m_porKilo, *m_bd, QStringLiteral("PorKilo"));
            basFunciones::CargarPropiedad(m_sexo, *m_bd, QStringLiteral("Sexo"));
            basFunciones::CargarPropiedad(m_modificado, *m_bd, QStringLiteral("Modificado"));
            basFunciones::CargarPropiedad(m_creado, *m_bd, QStringLiteral("Creado"));
            basFunciones::CargarPropiedad(m_guid, *m_bd, QStringLiteral("GuidValorizacionParametro"));
            m_guid = basFunciones::NormalizarGuid(m_guid);
        }
    });
    t.paso(1, [&] { m_bd->CloseRecordset(); });
}

bool cValor::Guardar()
{
    Trampa t(QStringLiteral("Guardar"), Objeto);
    // A statement the database refuses is a failed save, so the caller counts the line as not
    // stored; so is a writing step whose failure was passed over (a date text that is no date
    // is such a failure, and the handler passes it over without asking).
    bool rechazado = false;
    bool omitido = false;
    bool existe = false;
    const auto clave = [&] { return db::Parametros{Variant(m_fecha).toDate(), m_edad, m_porKilo, m_sexo}; };
    // Runs a step that the row depends on; false on leave. A failure answered with ignore goes
    // on as usual but marks the save as failed.
    const auto escribir = [&](const std::function<void()>& cuerpo) {
        bool completo = false;
        if (!t.paso(1, [&] {
                completo = false;
                cuerpo();
                completo = true;
            }))
            return false;
        if (!completo)
            omitido = true;
        return true;
    };

    if (!t.paso(1, [&] {
            m_sql = QStringLiteral(
                "SELECT * FROM ParamValor WHERE Fecha = ? AND Edad = ? AND Valor = ? AND PorKilo = ? AND Sexo = ?");
            m_bd->OpenRecordset(m_sql, {Variant(m_fecha).toDate(), m_edad, moneda(m_valor), m_porKilo, m_sexo});
            existe = !m_bd->Eof();
            m_bd->CloseRecordset();
        }))
        return false;

    // A new key's row and its price land together: a save that fails keeps no row without price.
    AccionUsuario accion(*m_bd);
    if (!existe) {
        if (!escribir([&] {
                m_sql = QStringLiteral("INSERT INTO ParamValor (Fecha, Edad, PorKilo, Sexo) VALUES (?, ?, ?, ?)");
                if (!m_bd->Execute(m_sql, clave()))
                    rechazado = true;
            }))
            return false;
        if (rechazado)
            return false;
        if (!escribir([&] {
                m_sql = QStringLiteral("SELECT * FROM ParamValor WHERE Fecha = ? AND Edad = ? AND PorKilo = ? AND Sexo = ?");
                m_bd->OpenRecordset(m_sql, clave());
                if (!m_bd->Eof()) {
                    m_guid = basFunciones::NormalizarGuid(m_bd->valor(QStringLiteral("GuidValorizacionParametro")).toString());
                    basFunciones::CargarPropiedad(m_creado, *m_bd, QStringLiteral("Creado"));
                    basFunciones::CargarPropiedad(m_modificado, *m_bd, QStringLiteral("Modificado"));
                }
                m_bd->CloseRecordset();
            }))
            return false;
    }

    if (!escribir([&] {
            m_sql = QStringLiteral("UPDATE ParamValor SET Valor = ?, Modificado = ? WHERE GuidValorizacionParametro = ?");
            if (!m_bd->Execute(m_sql, {moneda(m_valor), Fecha::ahora(), m_guid}))
                rechazado = true;
        }))
        return false;
    if (rechazado || omitido)
        return false;
    return accion.confirmar(t, 1);
}
