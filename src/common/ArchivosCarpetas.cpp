#include "common/ArchivosCarpetas.h"

#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace basFunciones {

namespace {

constexpr int RutaNoEncontrada = 76;
constexpr int PermisoDenegado = 70;

} // namespace

void CrearFolderSiNoExiste(const QString& ruta)
{
    Trampa t("CrearFolderSiNoExiste", "basFunciones");
    t.paso(1, [&] {
        if (QFileInfo(ruta).isDir())
            return;
        const QFileInfo info(QDir::cleanPath(ruta));
        if (!info.dir().exists() || !QDir().mkdir(info.absoluteFilePath()))
            throw ErrorEjecucion(RutaNoEncontrada, "No se encontró la ruta de acceso: " + ruta, "CrearFolderSiNoExiste");
    });
}

QString ObtenerFolderDeRuta(const QString& ruta)
{
    QString resultado;
    if (ruta.isEmpty())
        return resultado;
    Trampa t("ObtenerFolderDeRuta", "basFunciones");
    t.paso(1, [&] {
        const int pos = std::max(ruta.lastIndexOf('\\'), ruta.lastIndexOf('/'));
        if (pos < 0)
            throw ErrorEjecucion(NumError::LlamadaInvalida, "Llamada a procedimiento o argumento no válido.",
                                 "ObtenerFolderDeRuta");
        resultado = ruta.left(pos);
    });
    return resultado;
}

std::optional<QFileInfo> ObtenerArchivoMasRecienteEnFolder(const QString& carpeta, const QString& patron)
{
    std::optional<QFileInfo> elegido;
    Trampa t("ObtenerArchivoMasRecienteEnFolder", "basFunciones");
    t.paso(1, [&] {
        const QDir dir(carpeta);
        if (!dir.exists())
            throw ErrorEjecucion(RutaNoEncontrada, "No se encontró la ruta de acceso: " + carpeta,
                                 "ObtenerArchivoMasRecienteEnFolder");
        const QRegularExpression expresion(patron);
        if (!expresion.isValid())
            throw ErrorEjecucion(NumError::LlamadaInvalida, "Expresión no válida: " + patron,
                                 "ObtenerArchivoMasRecienteEnFolder");
        for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
            if (!expresion.match(f.fileName()).hasMatch())
                continue;
            if (!elegido || f.lastModified() > elegido->lastModified())
                elegido = f;
        }
    });
    return elegido;
}

bool EliminarArchivo(const QString& ruta)
{
    Trampa t("EliminarArchivo", "basFunciones");
    bool borrado = false;
    t.paso(1, [&] {
        for (int aviso = 0;; ++aviso) {
            const QFileInfo info(ruta);
            if (!info.exists() && !info.isSymLink()) {
                borrado = true;
                return;
            }
            QFile::setPermissions(ruta, QFile::permissions(ruta) | QFileDevice::WriteOwner);
            if (QFile::remove(ruta)) {
                borrado = true;
                return;
            }
            // The message offers only OK, so the attempts are bounded: after the last one the
            // failure goes to the central handler, whose answer can retry or give up.
            if (aviso >= kIntentosEliminar)
                throw ErrorEjecucion(PermisoDenegado, "Permiso denegado: " + ruta, "EliminarArchivo");
            dialogs::MsgBox(QStringLiteral("El archivo no se puede eliminar, por que está siendo usado."),
                            dialogs::vbCritical | dialogs::vbOKOnly);
        }
    });
    return borrado;
}

bool MoverArchivo(const QString& origen, const QString& destino)
{
    if (!QFileInfo::exists(origen) || QFileInfo::exists(destino))
        return false;
    return QFile::rename(origen, destino);
}

} // namespace basFunciones
