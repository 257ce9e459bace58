#include "platform/db/BaseDatosDAO.h"

#include "platform/core/ErrorEjecucion.h"

#include <QRegularExpression>

namespace db {

namespace {

void comprobar(const std::shared_ptr<Conexion>& c)
{
    if (!c || !c->abierta())
        throw ErrorEjecucion(NumError::ObjetoInvalido, "El objeto no es válido o ya no está establecido.");
}

// INSERT and UPDATE that skip the rows breaking a constraint instead of failing.
QString sinFallarPorFila(const QString& sql)
{
    static const QRegularExpression insertar(R"(^\s*INSERT\s+INTO\b)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression actualizar(R"(^\s*UPDATE\s+)", QRegularExpression::CaseInsensitiveOption);
    QString s = sql;
    if (insertar.match(s).hasMatch())
        return s.replace(insertar, "INSERT OR IGNORE INTO");
    if (actualizar.match(s).hasMatch())
        return s.replace(actualizar, "UPDATE OR IGNORE ");
    return {};
}

} // namespace

std::shared_ptr<Recordset> BaseDatosDAO::OpenRecordset(const QString& sql, const Parametros& parametros)
{
    comprobar(m_conexion);
    return std::make_shared<Recordset>(m_conexion, sql, parametros, Lado::DAO);
}

int BaseDatosDAO::Execute(const QString& sql, const Parametros& parametros, int opciones)
{
    comprobar(m_conexion);
    try {
        return m_conexion->ejecutar(sql, parametros);
    } catch (const ErrorEjecucion& e) {
        const bool restriccion = e.numero() == NumError::ValorDuplicado || e.numero() == NumError::ReglaValidacion
                                 || e.numero() == 3314;
        if ((opciones & dbFailOnError) || !restriccion)
            throw;
        const QString alterno = sinFallarPorFila(sql);
        if (alterno.isEmpty())
            throw;
        return m_conexion->ejecutar(alterno, parametros);
    }
}

void BaseDatosDAO::Close()
{
    m_conexion.reset();
}

int ConexionADO::numeroADO(int numeroMotor)
{
    switch (numeroMotor) {
    case NumError::TablaEntradaNoEncontrada:
    case NumError::TablaNoExiste:
    case NumError::TablaNoExisteAlterar:
        return NumError::AdoTablaNoEncontrada;
    case NumError::PocosParametros:
        return static_cast<int>(0x80040E10);
    case NumError::ErrorSintaxis:
        return static_cast<int>(0x80040E14);
    case NumError::ObjetoInvalido:
        return NumError::AdoObjetoCerrado;
    default:
        return NumError::AdoFalloGeneral;
    }
}

std::shared_ptr<Recordset> ConexionADO::abrirRecordset(const QString& sql, const Parametros& parametros)
{
    try {
        comprobar(m_conexion);
        return std::make_shared<Recordset>(m_conexion, sql, parametros, Lado::ADO);
    } catch (const ErrorEjecucion& e) {
        throw ErrorEjecucion(numeroADO(e.numero()), e.descripcion(), e.origen());
    }
}

int ConexionADO::Execute(const QString& sql, const Parametros& parametros)
{
    try {
        comprobar(m_conexion);
        return m_conexion->ejecutar(sql, parametros);
    } catch (const ErrorEjecucion& e) {
        throw ErrorEjecucion(numeroADO(e.numero()), e.descripcion(), e.origen());
    }
}

void ConexionADO::Close()
{
    m_conexion.reset();
}

} // namespace db
