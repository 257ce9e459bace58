#include "platform/settings/Registry.h"

#include "platform/settings/CarpetaAjustes.h"

#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <map>

namespace settings {

namespace {

const QString ShellFolders = "software\\microsoft\\windows\\currentversion\\explorer\\shell folders";

struct ClaveAbierta {
    int raiz;
    QString ruta;  // normalised
};

std::map<int, ClaveAbierta>& abiertas()
{
    static std::map<int, ClaveAbierta> m;
    return m;
}

int& siguienteHandle()
{
    static int h = 0x100;
    return h;
}

// Key paths and value names are case-insensitive; separators are backslashes.
QString normalizar(const QString& ruta)
{
    QStringList partes = ruta.toLower().split('\\', Qt::SkipEmptyParts);
    for (QString& p : partes)
        p = p.trimmed();
    partes.removeAll(QString());
    return partes.join('\\');
}

QString prefijoRaiz(int raiz)
{
    if (raiz == HKEY_CURRENT_USER)
        return "HKCU";
    if (raiz == HKEY_LOCAL_MACHINE)
        return "HKLM";
    return {};
}

QString codificar(const QString& s)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(s));
}

// One INI group per key: "<root>:<escaped path>"; its values are "v.<escaped name>".
QString grupo(int raiz, const QString& ruta)
{
    return prefijoRaiz(raiz) + ":" + codificar(ruta);
}

QString entradaValor(const QString& nombre)
{
    return "v." + codificar(nombre.toLower());
}

std::unique_ptr<QSettings> almacen()
{
    return std::make_unique<QSettings>(carpetaAjustes() + "/Registro.ini", QSettings::IniFormat);
}

bool claveGuardada(QSettings& s, int raiz, const QString& ruta)
{
    return s.value(grupo(raiz, ruta) + "/existe").toBool();
}

bool esShellFolders(int raiz, const QString& ruta)
{
    return raiz == HKEY_CURRENT_USER && ruta == ShellFolders;
}

const ClaveAbierta* clave(int handle)
{
    auto it = abiertas().find(handle);
    return it == abiertas().end() ? nullptr : &it->second;
}

int nuevoHandle(int raiz, const QString& ruta)
{
    const int h = siguienteHandle()++;
    abiertas()[h] = {raiz, ruta};
    return h;
}

int escribir(int handle, const QString& nombre, const QString& dato)
{
    const ClaveAbierta* c = clave(handle);
    if (!c)
        return ERROR_INVALID_HANDLE;
    if (c->raiz == HKEY_LOCAL_MACHINE)
        return ERROR_ACCESS_DENIED;
    auto s = almacen();
    if (!claveGuardada(*s, c->raiz, c->ruta) && !esShellFolders(c->raiz, c->ruta))
        return ERROR_FILE_NOT_FOUND;  // the key was removed meanwhile
    s->setValue(grupo(c->raiz, c->ruta) + "/existe", true);
    s->setValue(grupo(c->raiz, c->ruta) + "/" + entradaValor(nombre), dato);
    s->sync();
    return s->status() == QSettings::NoError ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

} // namespace

bool Registry::existeClave(int raiz, const QString& ruta)
{
    if (prefijoRaiz(raiz).isEmpty())
        return false;
    const QString r = normalizar(ruta);
    if (r.isEmpty() || esShellFolders(raiz, r))
        return true;
    auto s = almacen();
    return claveGuardada(*s, raiz, r);
}

int Registry::abrirClave(int raiz, const QString& ruta)
{
    if (!existeClave(raiz, ruta))
        return -1;
    return nuevoHandle(raiz, normalizar(ruta));
}

int Registry::crearClave(int raiz, const QString& ruta, int* handle)
{
    if (handle)
        *handle = -1;
    if (prefijoRaiz(raiz).isEmpty())
        return ERROR_INVALID_HANDLE;
    const QString r = normalizar(ruta);
    if (raiz == HKEY_LOCAL_MACHINE) {
        // A normal user may only open what exists there; nothing is ever created.
        return ERROR_ACCESS_DENIED;
    }
    auto s = almacen();
    const QStringList partes = r.split('\\', Qt::SkipEmptyParts);
    QString camino;
    for (const QString& p : partes) {
        camino = camino.isEmpty() ? p : camino + "\\" + p;
        s->setValue(grupo(raiz, camino) + "/existe", true);
    }
    s->sync();
    if (s->status() != QSettings::NoError)
        return ERROR_ACCESS_DENIED;
    if (handle)
        *handle = nuevoHandle(raiz, r);
    return ERROR_SUCCESS;
}

void Registry::cerrarClave(int handle)
{
    abiertas().erase(handle);
}

int Registry::escribirTexto(int handle, const QString& nombre, const QString& texto)
{
    // Zero characters are kept: readers decide where a text ends.
    return escribir(handle, nombre, "sz:" + codificar(texto));
}

int Registry::escribirEntero(int handle, const QString& nombre, int32_t valor)
{
    return escribir(handle, nombre, "dword:" + QString::number(valor));
}

int Registry::escribirBytes(int handle, const QString& nombre, int tipo, const QByteArray& datos)
{
    if (tipo == REG_SZ)
        return escribirTexto(handle, nombre, QString::fromUtf8(datos));
    if (tipo == REG_DWORD && datos.size() == 4)
        return escribirEntero(handle, nombre, *reinterpret_cast<const int32_t*>(datos.constData()));
    return escribir(handle, nombre, QString("bin%1:").arg(tipo) + QString::fromLatin1(datos.toBase64()));
}

int Registry::leerValor(int handle, const QString& nombre, ValorRegistro& valor)
{
    const ClaveAbierta* c = clave(handle);
    if (!c)
        return ERROR_INVALID_HANDLE;
    auto s = almacen();
    const QString dato = s->value(grupo(c->raiz, c->ruta) + "/" + entradaValor(nombre)).toString();
    if (dato.isEmpty()) {
        if (esShellFolders(c->raiz, c->ruta) && nombre.compare("Desktop", Qt::CaseInsensitive) == 0) {
            valor = {};
            valor.tipo = REG_SZ;
            valor.texto = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
            return ERROR_SUCCESS;
        }
        return ERROR_FILE_NOT_FOUND;
    }
    valor = {};
    if (dato.startsWith("sz:")) {
        valor.tipo = REG_SZ;
        valor.texto = QUrl::fromPercentEncoding(dato.mid(3).toLatin1());
    } else if (dato.startsWith("dword:")) {
        valor.tipo = REG_DWORD;
        valor.entero = dato.mid(6).toInt();
    } else if (dato.startsWith("bin")) {
        const int dosPuntos = dato.indexOf(':');
        valor.tipo = dato.mid(3, dosPuntos - 3).toInt();
        valor.bytes = QByteArray::fromBase64(dato.mid(dosPuntos + 1).toLatin1());
    } else {
        return ERROR_FILE_NOT_FOUND;
    }
    return ERROR_SUCCESS;
}

} // namespace settings
