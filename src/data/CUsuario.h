// One program user (table `Usuario`): the login name, the protected form of the password and
// the full name. Reads and writes through the program-wide DAO database of the open farm file.
// The password column never holds a clear password: a value in clear left by an earlier
// writer is replaced by its protected form at its first successful check.
#pragma once

#include <QString>
#include <memory>

namespace db {
class Recordset;
}

class CUsuario {
public:
    CUsuario();
    ~CUsuario();

    int IDUsuario() const { return m_idUsuario; }
    void setIDUsuario(int v) { m_idUsuario = v; }
    const QString& Usuario() const { return m_usuario; }
    void setUsuario(const QString& v) { m_usuario = v; }
    // The protected form as stored (set it to `crypto::PasswordHash::proteger` of a new password).
    const QString& Password() const { return m_password; }
    void setPassword(const QString& v) { m_password = v; }
    const QString& Nombre() const { return m_nombre; }
    void setNombre(const QString& v) { m_nombre = v; }
    const QString& Creado() const { return m_creado; }
    void setCreado(const QString& v) { m_creado = v; }
    const QString& Modificado() const { return m_modificado; }
    void setModificado(const QString& v) { m_modificado = v; }
    const QString& GuidUsuario() const { return m_guidUsuario; }
    void setGuidUsuario(const QString& v) { m_guidUsuario = v; }
    // Messages of the last `ValidarDatos`, each followed by CR LF.
    const QString& Error() const { return m_error; }
    void setError(const QString& v) { m_error = v; }

    void Init(int idUsuario);
    void ObtenerPorUsuario(const QString& usuario);
    // -1 when no row has the name.
    int ObtenerIdUsuario(const QString& usuario);
    bool ValidarDatos();
    // True when the name and the typed password belong to a user; that row is loaded.
    bool ValidarUsuario(const QString& usuario, const QString& password);
    void CargarPropiedades();
    bool Guardar();

private:
    int m_idUsuario = 0;
    QString m_usuario;
    QString m_password;
    QString m_nombre;
    QString m_creado;
    QString m_modificado;
    QString m_guidUsuario;
    QString m_error;

    QString m_sql;
    std::shared_ptr<db::Recordset> m_rs;
};
