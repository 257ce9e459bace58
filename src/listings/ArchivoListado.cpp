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

// Whether every character is one that the code page writes as its own Latin-1 byte: below 0x80
// or from 0xA0 to 0xFF (0x80-0x9F hold other characters there).
bool enLatin1(const QString& texto)
{
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u >= 0x80 && (u < 0xA0 || u > 0xFF))
            return false;
    }
    return true;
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
    // Nearly every line of a page is ASCII or Latin-1, which the code page holds as they are:
    // those take the library's bulk conversion instead of the character-by-character one.
    QByteArray bytes = enLatin1(linea) ? linea.toLatin1() : Cp1252::codificar(linea);
    bytes.append("\r\n", 2);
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
