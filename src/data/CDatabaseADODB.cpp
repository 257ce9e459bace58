#include "data/CDatabaseADODB.h"

#include "data/AccionUsuario.h"
#include "data/ConexionFinca.h"
#include "data/ControlErrores.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"

#include <QCoreApplication>

namespace {
const QString Objeto = QStringLiteral("CDatabaseADODB");

ErrorEjecucion sinObjeto()
{
    return ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto no establecida");
}
}

CDatabaseADODB::CDatabaseADODB()
{
    if (gConexionADO)
        m_conexion = gConexionADO->conexion();
}

db::Recordset& CDatabaseADODB::abierto()
{
    if (!m_rs)
        throw sinObjeto();
    return *m_rs;
}

void CDatabaseADODB::OpenRecordset(const QString& sql, const db::Parametros& parametros)
{
    m_rs.reset();
    Trampa t("IDataBase_OpenRecordSet", Objeto);
    t.paso(1, [&] {
        db::ConexionADO conexion(m_conexion);
        m_rs = conexion.abrirRecordset(sql, parametros);
    });
}

bool CDatabaseADODB::Eof()
{
    bool fin = true;
    Trampa t("IDataBase_EOF", Objeto);
    t.paso(1, [&] { fin = abierto().Eof(); });
    return fin;
}

void CDatabaseADODB::CloseRecordset()
{
    // Closing a closed result set is passed over.
    if (m_rs)
        m_rs->Close();
}

CampoOpcional CDatabaseADODB::Fields(const QString& nombre)
{
    if (!m_rs || !m_rs->abierto() || m_rs->indiceCampo(nombre) < 0)
        return std::nullopt;
    return m_rs->Fields(nombre);
}

CampoOpcional CDatabaseADODB::Fields(int indice)
{
    if (!m_rs || !m_rs->abierto() || indice < 0 || indice >= m_rs->FieldsCount())
        return std::nullopt;
    return m_rs->Fields(indice);
}

int CDatabaseADODB::FieldsCount()
{
    int n = 0;
    Trampa t("IDataBase_FieldsCount", Objeto);
    t.paso(1, [&] {
        if (!m_rs || !m_rs->abierto())
            throw sinObjeto();
        n = m_rs->FieldsCount();
    });
    return n;
}

bool CDatabaseADODB::FieldExists(const QString& nombre)
{
    return tieneCampo(m_rs, nombre);
}

bool CDatabaseADODB::Execute(const QString& sql, const db::Parametros& parametros)
{
    // A user action that was left is undone whole: what it would still write is not written.
    if (AccionUsuario::abandonada())
        return false;
    Trampa t("IDataBase_Execute", Objeto);
    for (;;) {
        try {
            db::ConexionADO conexion(m_conexion);
            conexion.Execute(sql, parametros);
            QCoreApplication::processEvents();
            return true;
        } catch (const ErrorEjecucion& e) {
            if (e.numero() == NumError::AdoTablaNoEncontrada)
                return true;
            const int respuesta = t.reportar(e);
            if (respuesta == ControlErrores::Reintentar)
                continue;
            if (respuesta == ControlErrores::Ignorar)
                QCoreApplication::processEvents();
            return false;
        }
    }
}

void CDatabaseADODB::MoveNext()
{
    db::Recordset& r = abierto();
    if (!r.Eof())
        r.MoveNext();
}

void CDatabaseADODB::MoveFirst()
{
    db::Recordset& r = abierto();
    if (!(r.Bof() && r.Eof()))
        r.MoveFirst();
}

void CDatabaseADODB::MoveLast()
{
    abierto().MoveLast();
}

void CDatabaseADODB::Move(int filas)
{
    abierto().Move(filas);
}

int CDatabaseADODB::RecordCount()
{
    return abierto().RecordCount();
}
