#include "data/CDatabaseDAO.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"

namespace {
const QString Objeto = QStringLiteral("CDatabaseDAO");
}

CDatabaseDAO::CDatabaseDAO()
{
    if (gBaseDatos)
        m_conexion = gBaseDatos->conexion();
}

void CDatabaseDAO::setDatabase(std::shared_ptr<db::Conexion> conexion)
{
    m_conexion = std::move(conexion);
}

// The connection to use; a connection that was closed under us is replaced by the program-wide
// one, as after the farm file was closed and opened again.
std::shared_ptr<db::Conexion> CDatabaseDAO::conexionVigente()
{
    if ((!m_conexion || !m_conexion->abierta()) && gBaseDatos && gBaseDatos->abierta())
        m_conexion = gBaseDatos->conexion();
    return m_conexion;
}

void CDatabaseDAO::OpenRecordset(const QString& sql, const db::Parametros& parametros)
{
    m_rs.reset();
    Trampa t("IDataBase_OpenRecordSet", Objeto);
    t.paso(1, [&] {
        db::BaseDatosDAO base(conexionVigente());
        m_rs = base.OpenRecordset(sql, parametros);
    });
}

bool CDatabaseDAO::Eof()
{
    // With no result set (an opening that failed and was ignored) there are no rows.
    if (!m_rs || !m_rs->abierto())
        return true;
    return m_rs->Eof();
}

void CDatabaseDAO::CloseRecordset()
{
    if (m_rs)
        m_rs->Close();
    m_rs.reset();
}

std::optional<db::Campo> CDatabaseDAO::campo(const std::function<db::Campo()>& obtener)
{
    if (!m_rs || !m_rs->abierto())
        return std::nullopt;
    std::optional<db::Campo> c;
    Trampa t("IDataBase_Fields", Objeto);
    t.paso(1, [&] { c = obtener(); });
    return c;
}

CampoOpcional CDatabaseDAO::Fields(const QString& nombre)
{
    // The common case needs no trap: a field of the open result set.
    if (m_rs && m_rs->abierto()) {
        const int i = m_rs->indiceCampo(nombre);
        if (i >= 0)
            return db::Campo(m_rs.get(), i);
    }
    return campo([&] { return m_rs->Fields(nombre); });
}

CampoOpcional CDatabaseDAO::Fields(int indice)
{
    return campo([&] { return m_rs->Fields(indice); });
}

int CDatabaseDAO::FieldsCount()
{
    int n = 0;
    Trampa t("IDataBase_FieldsCount", Objeto);
    t.paso(1, [&] {
        if (!m_rs || !m_rs->abierto())
            throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto no establecida");
        n = m_rs->FieldsCount();
    });
    return n;
}

bool CDatabaseDAO::FieldExists(const QString& nombre)
{
    return tieneCampo(m_rs, nombre);
}

bool CDatabaseDAO::Execute(const QString& sql, const db::Parametros& parametros)
{
    for (int intento = 0; intento < 2; ++intento) {
        try {
            db::BaseDatosDAO base(conexionVigente());
            base.Execute(sql, parametros);
            return true;
        } catch (const ErrorEjecucion& e) {
            switch (e.numero()) {
            case NumError::ObjetoInvalido:
                m_conexion.reset(); // take the program-wide database again and repeat once
                continue;
            case NumError::TablaEntradaNoEncontrada:
                return false;
            case NumError::TablaNoExiste:
                return true;
            default:
                m_error = e.numero();
                return false;
            }
        }
    }
    m_error = NumError::ObjetoInvalido;
    return false;
}

void CDatabaseDAO::MoveNext()
{
    if (m_rs && m_rs->abierto() && !m_rs->Eof())
        m_rs->MoveNext();
}

void CDatabaseDAO::MoveFirst()
{
    if (!m_rs)
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto no establecida");
    m_rs->MoveFirst();
}

void CDatabaseDAO::MoveLast()
{
    if (!m_rs)
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto no establecida");
    m_rs->MoveLast();
}

void CDatabaseDAO::Move(int filas)
{
    if (!m_rs)
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto no establecida");
    m_rs->Move(filas);
}

int CDatabaseDAO::RecordCount()
{
    if (!m_rs || !m_rs->abierto() || m_rs->Eof())
        return 0;
    // A snapshot counts the rows it has visited: visit them all, then go back to the first.
    int n = 0;
    try {
        m_rs->MoveLast();
        n = m_rs->RecordCount();
        m_rs->MoveFirst();
    } catch (const ErrorEjecucion&) {
    }
    return n;
}
