// The DAO side of an open farm file: read-only snapshots and statements that, unless told to
// fail on error, skip the rows the engine cannot change (a duplicate insert is not a failure).
#pragma once

#include "platform/db/Recordset.h"

namespace db {

class BaseDatosDAO {
public:
    explicit BaseDatosDAO(std::shared_ptr<Conexion> conexion) : m_conexion(std::move(conexion)) {}

    // Engine option that makes a statement fail on the first row it cannot change.
    static constexpr int dbFailOnError = 128;

    std::shared_ptr<Recordset> OpenRecordset(const QString& sql, const Parametros& parametros = {});
    // Returns the number of rows changed. Raises the engine's error number on failure.
    int Execute(const QString& sql, const Parametros& parametros = {}, int opciones = 0);
    QString Name() const { return m_conexion ? m_conexion->ruta() : QString(); }
    void Close();
    bool abierta() const { return m_conexion && m_conexion->abierta(); }
    std::shared_ptr<Conexion> conexion() const { return m_conexion; }

private:
    std::shared_ptr<Conexion> m_conexion;
};

// The ADO side: updatable client-side result sets, and errors with the provider's numbers.
class ConexionADO {
public:
    explicit ConexionADO(std::shared_ptr<Conexion> conexion) : m_conexion(std::move(conexion)) {}

    std::shared_ptr<Recordset> abrirRecordset(const QString& sql, const Parametros& parametros = {});
    int Execute(const QString& sql, const Parametros& parametros = {});
    void Close();
    bool abierta() const { return m_conexion && m_conexion->abierta(); }
    std::shared_ptr<Conexion> conexion() const { return m_conexion; }

    // The provider's number for a failure that the engine reported with its own number.
    static int numeroADO(int numeroMotor);

private:
    std::shared_ptr<Conexion> m_conexion;
};

} // namespace db
