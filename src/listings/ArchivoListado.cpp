#include "listings/ArchivoListado.h"

#include "platform/core/Cp1252.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/fs/AppPaths.h"

#include <QFile>
#include <memory>

namespace ArchivoListado {

namespace {

std::unique_ptr<QFile>& archivo()
{
    static std::unique_ptr<QFile> f;
    return f;
}

QString& rutaActual()
{
    static QString r;
    return r;
}

} // namespace

void abrir(const QString& nombre)
{
    cerrar();
    rutaActual() = fs::AppPaths::enCarpetaPrograma(nombre);
    // The page before is removed rather than emptied: the file system writes a file emptied and
    // written again out to disk at once when it is closed, which costs a page several times
    // over; a new file is written at its own pace. When it cannot be removed it is emptied.
    QFile::remove(rutaActual());
    auto f = std::make_unique<QFile>(rutaActual());
    if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ErrorEjecucion(75, "Error de acceso a la ruta o el archivo: " + rutaActual());
    archivo() = std::move(f);
}

void escribir(const QString& linea)
{
    if (!archivo())
        throw ErrorEjecucion(52, QStringLiteral("Nombre o número de archivo incorrecto"));
    const QByteArray bytes = Cp1252::codificar(linea) + "\r\n";
    if (archivo()->write(bytes) != bytes.size())
        throw ErrorEjecucion(57, archivo()->errorString());
}

void cerrar()
{
    if (archivo())
        archivo()->close();
    archivo().reset();
}

QString ruta()
{
    return rutaActual();
}

} // namespace ArchivoListado
