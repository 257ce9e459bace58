#include "platform/settings/Instalacion.h"

#include "platform/settings/CarpetaAjustes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFile>
#include <optional>

namespace settings {

namespace {

const char* const NombreArchivo = "Hatoris.ini";

QString& rutaFijada()
{
    static QString r;
    return r;
}

std::optional<Instalacion>& cargada()
{
    static std::optional<Instalacion> i;
    return i;
}

QString clave(const QString& seccion, const QString& nombre)
{
    return seccion.toLower() + "/" + nombre.toLower();
}

bool comoBooleano(const QString& texto, bool porDefecto)
{
    const QString t = texto.trimmed().toLower();
    if (t.isEmpty())
        return porDefecto;
    return t == "true" || t == "1" || t == "si" || t == "sí" || t == "-1";
}

} // namespace

QString Instalacion::ruta()
{
    if (!rutaFijada().isEmpty())
        return rutaFijada();
    const QString junto = QCoreApplication::applicationDirPath() + "/" + NombreArchivo;
    if (QFileInfo::exists(junto))
        return junto;
    return carpetaAjustes() + "/" + NombreArchivo;
}

void Instalacion::establecerRuta(const QString& ruta)
{
    rutaFijada() = ruta;
    cargada().reset();
}

const Instalacion& Instalacion::actual()
{
    if (!cargada())
        cargada() = leer(ruta());
    return *cargada();
}

void Instalacion::recargar()
{
    cargada() = leer(ruta());
}

Instalacion Instalacion::leer(const QString& ruta)
{
    Instalacion i;
    if (!QFileInfo::exists(ruta))
        return i;
    // Read by hand rather than through QSettings, so that a password holding commas, quotes
    // or backslashes arrives exactly as written.
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return i;
    QString seccion = QStringLiteral("General");
    const QStringList lineas = QString::fromUtf8(f.readAll()).split('\n');
    for (QString linea : lineas) {
        linea = linea.trimmed();
        if (linea.isEmpty() || linea.startsWith(';') || linea.startsWith('#'))
            continue;
        if (linea.startsWith('[') && linea.endsWith(']')) {
            seccion = linea.mid(1, linea.size() - 2).trimmed();
            continue;
        }
        const int igual = linea.indexOf('=');
        if (igual <= 0)
            continue;
        QString dato = linea.mid(igual + 1).trimmed();
        if (dato.size() >= 2 && dato.startsWith('"') && dato.endsWith('"'))
            dato = dato.mid(1, dato.size() - 2);
        i.m_valores.insert(clave(seccion, linea.left(igual).trimmed()), dato);
    }
    i.m_clave = i.valor("Finca", "Clave");
    i.m_modoFinca = i.valor("Finca", "Modo", "0").toInt();
    i.m_modoCliente = comoBooleano(i.valor("Finca", "ModoCliente"), false);
    i.m_correo.servidor = i.valor("Correo", "Servidor");
    bool ok = false;
    const int puerto = i.valor("Correo", "Puerto").toInt(&ok);
    if (ok)
        i.m_correo.puerto = puerto;
    i.m_correo.cuenta = i.valor("Correo", "Cuenta");
    i.m_correo.password = i.valor("Correo", "Password");
    i.m_correo.ssl = comoBooleano(i.valor("Correo", "SSL"), true);
    return i;
}

QString Instalacion::direccionServicio(const QString& nombre) const
{
    return valor("Servicios", nombre);
}

QString Instalacion::valor(const QString& seccion, const QString& nombre, const QString& porDefecto) const
{
    return m_valores.value(clave(seccion, nombre), porDefecto);
}

} // namespace settings
