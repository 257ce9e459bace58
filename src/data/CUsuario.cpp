#include "data/CUsuario.h"

#include "data/AccionUsuario.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/db/Recordset.h"

namespace {

const char* const Objeto = "CUSUARIO";
const QString Columnas = "SELECT IDUsuario, Usuario, Password, Nombre, Creado, Modificado, GuidUsuario FROM Usuario";

db::BaseDatosDAO& baseDatos()
{
    if (!gBaseDatos)
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto o de bloque With no establecida");
    return *gBaseDatos;
}

// A null number loads as -1; a null text, date or GUID as empty text.
int numero(const db::Recordset& rs, const char* columna)
{
    const Variant v = rs.valor(columna);
    return v.sinValor() ? -1 : v.toInt32();
}

QString texto(const db::Recordset& rs, const char* columna)
{
    return rs.valor(columna).toString();
}

} // namespace

CUsuario::CUsuario() = default;
CUsuario::~CUsuario() = default;

void CUsuario::Init(int idUsuario)
{
    Trampa t("Init", Objeto);
    if (!t.paso(1, [&] { m_idUsuario = idUsuario; }))
        return;
    if (!t.paso(1, [&] {
            m_sql = Columnas + " WHERE IDUsuario = ?";
            m_rs = baseDatos().OpenRecordset(m_sql, {idUsuario});
        }))
        return;
    t.paso(1, [&] { CargarPropiedades(); });
}

void CUsuario::ObtenerPorUsuario(const QString& usuario)
{
    Trampa t("ObtenerPorUsuario", Objeto);
    if (!t.paso(1, [&] {
            m_sql = Columnas + " WHERE Usuario = ?";
            m_rs = baseDatos().OpenRecordset(m_sql, {usuario});
        }))
        return;
    t.paso(1, [&] { CargarPropiedades(); });
}

int CUsuario::ObtenerIdUsuario(const QString& usuario)
{
    Trampa t("ObtenerIdUsuario", Objeto);
    int id = -1;
    if (!t.paso(1, [&] {
            m_sql = "SELECT IDUsuario FROM Usuario WHERE Usuario = ?";
            m_rs = baseDatos().OpenRecordset(m_sql, {usuario});
        }))
        return id;
    if (!t.paso(1, [&] {
            if (!m_rs->Eof())
                id = numero(*m_rs, "IDUsuario");
        }))
        return id;
    t.paso(1, [&] { m_rs->Close(); });
    return id;
}

bool CUsuario::ValidarDatos()
{
    Trampa t("ValidarDatos", Objeto);
    bool valido = true;
    if (!t.paso(1, [&] { m_error.clear(); }))
        return valido;
    if (!t.paso(1, [&] {
            if (m_usuario.isEmpty()) {
                m_error += "Debe ingresar el usuario.\r\n";
            } else {
                const int id = ObtenerIdUsuario(m_usuario);
                if (id > 0 && id != m_idUsuario)
                    m_error += "El usuario " + m_usuario + " ya existe.\r\n";
            }
        }))
        return valido;
    // The password is not examined here.
    if (!t.paso(1, [&] {
            if (m_nombre.isEmpty())
                m_error += "Debe ingresar el nombre.\r\n";
        }))
        return valido;
    t.paso(1, [&] { valido = m_error.isEmpty(); });
    return valido;
}

bool CUsuario::ValidarUsuario(const QString& usuario, const QString& password)
{
    Trampa t("ValidarUsuario", Objeto);
    bool resultado = false;
    bool enClaro = false;
    bool cargada = false;
    if (!t.paso(1, [&] {
            m_sql = Columnas + " WHERE Usuario = ?";
            m_rs = baseDatos().OpenRecordset(m_sql, {usuario});
        }))
        return resultado;
    // The first row whose password verifies the typed text is the user; the comparison is done
    // here, never in the statement.
    if (!t.paso(1, [&] {
            while (!m_rs->Eof()) {
                const auto v = crypto::PasswordHash::verificar(password, texto(*m_rs, "Password"));
                if (v.aceptada) {
                    enClaro = v.actualizar;
                    m_idUsuario = numero(*m_rs, "IDUsuario");
                    m_usuario = texto(*m_rs, "Usuario");
                    m_password = texto(*m_rs, "Password");
                    m_nombre = texto(*m_rs, "Nombre");
                    m_creado = texto(*m_rs, "Creado");
                    m_modificado = texto(*m_rs, "Modificado");
                    m_guidUsuario = texto(*m_rs, "GuidUsuario");
                    cargada = true;
                    break;
                }
                m_rs->MoveNext();
            }
            m_rs->Close();
        }))
        return resultado;
    if (enClaro && !t.paso(1, [&] {
            const QString protegido = crypto::PasswordHash::proteger(password);
            m_sql = "UPDATE Usuario SET Password = ?, Modificado = ? WHERE IDUsuario = ?";
            baseDatos().Execute(m_sql, {protegido, Fecha::ahora(), m_idUsuario});
            m_password = protegido;
        }))
        return resultado;
    t.paso(1, [&] { resultado = cargada && m_idUsuario > 0; });
    return resultado;
}

void CUsuario::CargarPropiedades()
{
    Trampa t("CargarPropiedades", Objeto);
    t.paso(1, [&] {
        if (m_rs && m_rs->abierto() && !m_rs->Eof()) {
            m_idUsuario = numero(*m_rs, "IDUsuario");
            m_usuario = texto(*m_rs, "Usuario");
            m_password = texto(*m_rs, "Password");
            m_nombre = texto(*m_rs, "Nombre");
            m_creado = texto(*m_rs, "Creado");
            m_modificado = texto(*m_rs, "Modificado");
            m_guidUsuario = texto(*m_rs, "GuidUsuario");
        }
        if (m_rs)
            m_rs->Close();
    });
}

bool CUsuario::Guardar()
{
    Trampa t("Guardar", Objeto);
    bool existe = false;
    if (!t.paso(1, [&] {
            m_sql = Columnas + " WHERE IDUsuario = ?";
            m_rs = baseDatos().OpenRecordset(m_sql, {m_idUsuario});
            existe = !m_rs->Eof();
            m_rs->Close();
        }))
        return false;
    // A password given in clear is never written as such.
    if (!m_password.isEmpty() && !crypto::PasswordHash::esProtegido(m_password)
        && !t.paso(1, [&] { m_password = crypto::PasswordHash::proteger(m_password); }))
        return false;
    // A new user's row and its values land together.
    AccionUsuario accion;
    if (!existe) {
        if (!t.paso(1, [&] {
                m_sql = "INSERT INTO Usuario (Usuario, Password, Nombre) VALUES (?, ?, ?)";
                baseDatos().Execute(m_sql, {m_usuario, m_password, m_nombre});
            }))
            return false;
        if (!t.paso(1, [&] {
                m_sql = "SELECT Max(IDUsuario) AS Id FROM Usuario";
                m_rs = baseDatos().OpenRecordset(m_sql);
                if (!m_rs->Eof() && !m_rs->valor("Id").sinValor())
                    m_idUsuario = m_rs->valor("Id").toInt32();
                m_rs->Close();
            }))
            return false;
    }
    if (!t.paso(1, [&] {
            m_sql = "UPDATE Usuario SET Usuario = ?, Password = ?, Nombre = ?, Modificado = ? WHERE IDUsuario = ?";
            baseDatos().Execute(m_sql, {m_usuario, m_password, m_nombre, Fecha::ahora(), m_idUsuario});
        }))
        return false;
    return accion.confirmar(t, 1);
}
