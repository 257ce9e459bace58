// The installation settings, read once at start-up from "Hatoris.ini": beside the executable
// when it is there, otherwise in the user's settings folder. They hold the farm-file password,
// the farm mode, the client mode, the base addresses of the web services and the SMTP account
// of the alert mails. The secrets among them (farm-file password, SMTP password) are handed
// only to the code that uses them: never printed, logged or shown.
//
//   [Finca]      Clave, Modo (1 = fattening farm by lots), ModoCliente (true/false)
//   [Servicios]  one base address per service name
//   [Correo]     Servidor, Puerto (465), Cuenta, Password, SSL (true/false)
//   other sections are read through `valor` by the code that owns them.
// Lines are "name = value"; a value may be written between double quotes to keep outer blanks;
// lines starting with ";" or "#" are comments.
#pragma once

#include <QHash>
#include <QString>

namespace settings {

class Instalacion {
public:
    struct CuentaCorreo {
        QString servidor;
        int puerto = 465;
        QString cuenta;    // sender address and SMTP user name
        QString password;  // secret
        bool ssl = true;
    };

    // The settings of this run, read on first use.
    static const Instalacion& actual();
    // Reads the file again (after `establecerRuta`, or when it changed).
    static void recargar();
    // The file that is read; tests point it elsewhere. Empty restores the usual search.
    static QString ruta();
    static void establecerRuta(const QString& ruta);

    // Reads a file; a missing file gives the built-in values.
    static Instalacion leer(const QString& ruta);

    const QString& claveBaseDatos() const { return m_clave; }
    int modoFinca() const { return m_modoFinca; }
    bool modoCliente() const { return m_modoCliente; }
    // Base address of a web service by its name in [Servicios]; empty when not set.
    QString direccionServicio(const QString& nombre) const;
    const CuentaCorreo& correo() const { return m_correo; }
    // Any other value, for the code that owns it.
    QString valor(const QString& seccion, const QString& clave, const QString& porDefecto = QString()) const;

private:
    QString m_clave;
    int m_modoFinca = 0;
    bool m_modoCliente = false;
    QHash<QString, QString> m_valores;  // "seccion/clave" in lower case
    CuentaCorreo m_correo;
};

} // namespace settings
