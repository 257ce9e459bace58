// The state of one internal login: the name and password typed, and whether the login was
// accepted. Each window that records supplies movements keeps one while it is open, so its
// user logs in once per window. The typed password stays in memory only.
#pragma once

#include <QString>
#include <memory>

class CUsuario;

class CLoginInterno {
public:
    CLoginInterno();
    ~CLoginInterno();

    const QString& Usuario() const { return m_usuario; }
    void setUsuario(const QString& v) { m_usuario = v; }
    // The last user accepted on this workstation; empty when none.
    QString UsuarioUltimo() const;
    const QString& Password() const { return m_password; }
    void setPassword(const QString& v) { m_password = v; }
    bool Aceptar() const { return m_aceptar; }
    void setAceptar(bool v) { m_aceptar = v; }

    // Checks the typed name and password when the farm asks for a login for supplies
    // movements (and accepts at once when it does not); remembers an accepted user name.
    bool LoguearUsuario();

    // The user record of the last login.
    const CUsuario& usuarioRegistro() const { return *m_registro; }

private:
    QString m_usuario;
    QString m_password;
    bool m_aceptar = false;
    std::unique_ptr<CUsuario> m_registro;
};

// True when the farm parameter `UsuarioKardex` asks for the internal login (exactly "SI").
bool SeRequiereLoginInterno();
