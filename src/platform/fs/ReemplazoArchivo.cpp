#include "platform/fs/ReemplazoArchivo.h"

#include "platform/core/ErrorEjecucion.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs {

namespace {

std::function<void(EtapaReemplazo, const QString&)>& observador()
{
    static std::function<void(EtapaReemplazo, const QString&)> o;
    return o;
}

void avisar(EtapaReemplazo etapa, const QString& destino)
{
    if (observador())
        observador()(etapa, destino);
}

[[noreturn]] void fallaDisco(const QString& texto)
{
    throw ErrorEjecucion(NumError::ErrorDisco, texto);
}

// Whether the journal beside a database holds pages that its database still needs: any page
// in a write-ahead log, or a rollback journal with a live header (a zeroed one is finished).
bool diarioConPaginas(const QString& diario, bool rollback)
{
    QFile f(diario);
    if (!f.exists() || f.size() == 0)
        return false;
    if (!rollback)
        return true;
    static const QByteArray Cabecera("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    return !f.open(QIODevice::ReadOnly) || f.read(8) == Cabecera;
}

// The new file gets what the old one had: who may read and write it, and its owner.
void darPermisos(const QString& nuevo, const QString& destino, QFileDevice::Permissions permisosNuevo)
{
    const QByteArray n = QFile::encodeName(nuevo);
    struct stat viejo {};
    if (::stat(QFile::encodeName(destino).constData(), &viejo) == 0) {
        if (::chmod(n.constData(), viejo.st_mode & 07777) != 0)
            fallaDisco("No se pudieron dar los permisos de '" + destino + "' a su nueva versión.");
        // Only a privileged run can give a file away; others keep their own files anyway.
        if (::chown(n.constData(), viejo.st_uid, viejo.st_gid) != 0) {
        }
        return;
    }
    if (!QFile::setPermissions(nuevo, permisosNuevo))
        fallaDisco("No se pudieron dar permisos a '" + nuevo + "'.");
}

} // namespace

void sincronizar(const QString& ruta)
{
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fallaDisco("No se pudo abrir '" + ruta + "' para asegurarlo en el disco.");
    const bool bien = ::fsync(fd) == 0;
    ::close(fd);
    if (!bien)
        fallaDisco("No se pudo asegurar '" + ruta + "' en el disco.");
}

void copiarBytes(const QString& origen, const QString& destino)
{
    QFile entrada(origen);
    if (!entrada.open(QIODevice::ReadOnly))
        fallaDisco("No se pudo leer el archivo '" + origen + "'.");
    QFile salida(destino);
    if (!salida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fallaDisco("No se pudo crear el archivo '" + destino + "'.");
    constexpr qint64 Bloque = qint64(1) << 20;
    while (!entrada.atEnd()) {
        const QByteArray datos = entrada.read(Bloque);
        if (datos.isEmpty() && entrada.error() != QFileDevice::NoError)
            fallaDisco("No se pudo leer el archivo '" + origen + "'.");
        if (salida.write(datos) != datos.size())
            fallaDisco("No se pudo escribir el archivo '" + destino + "'.");
    }
    if (!salida.flush() || ::fsync(salida.handle()) != 0)
        fallaDisco("No se pudo asegurar '" + destino + "' en el disco.");
}

void reemplazarArchivo(const QString& nuevo, const QString& destino, QFileDevice::Permissions permisosNuevo)
{
    // Journal pages belong to the file they were written for: replacing the file would lose
    // them, and leaving them beside the new file would have the engine apply them to it.
    for (const QString& diario : {destino + "-wal", destino + "-journal"}) {
        if (diarioConPaginas(diario, diario.endsWith("-journal")))
            throw ErrorEjecucion(NumError::ArchivoEnUso,
                                 "El archivo '" + destino + "' está en uso o tiene cambios pendientes en '" + diario + "'.");
    }
    if (!QFileInfo::exists(nuevo))
        fallaDisco("No se encontró el archivo nuevo '" + nuevo + "'.");
    darPermisos(nuevo, destino, permisosNuevo);
    sincronizar(nuevo);
    avisar(EtapaReemplazo::NuevoEnDisco, destino);

    for (const char* diario : {"-wal", "-shm", "-journal"})
        QFile::remove(destino + diario);
    avisar(EtapaReemplazo::DiarioQuitado, destino);

    // rename() puts the new file under the name in one step, replacing the old one.
    if (std::rename(QFile::encodeName(nuevo).constData(), QFile::encodeName(destino).constData()) != 0)
        fallaDisco("No se pudo poner el archivo nuevo en el lugar de '" + destino + "'.");
    avisar(EtapaReemplazo::Renombrado, destino);
    sincronizar(QFileInfo(destino).absolutePath());
    avisar(EtapaReemplazo::Terminado, destino);
}

void observarReemplazos(std::function<void(EtapaReemplazo, const QString& destino)> o)
{
    observador() = std::move(o);
}

} // namespace fs
