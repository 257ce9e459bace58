#include "listings/PaginaListado.h"

#include "platform/core/Cp1252.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/fs/AppPaths.h"

#include <QFile>
#include <memory>

namespace PaginaListado {

namespace {

struct Estado {
    std::unique_ptr<QFile> archivo;
    QString ruta;
};

Estado& estado()
{
    static Estado e;
    return e;
}

QByteArray codificar(const QString& linea)
{
    QByteArray bytes;
    bytes.reserve(linea.size() + 2);
    for (const QChar c : linea) {
        const QByteArray b = Cp1252::codificar(QString(c));
        bytes += c != QLatin1Char('?') && b == "?" ? "&#" + QByteArray::number(c.unicode()) + ";" : b;
    }
    return bytes + "\r\n";
}

} // namespace

void abrir(const QString& nombre)
{
    cerrar();
    estado().ruta = fs::AppPaths::enCarpetaPrograma(nombre);
    auto f = std::make_unique<QFile>(estado().ruta);
    if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ErrorEjecucion(75, QStringLiteral("Error de acceso a la ruta o el archivo: ") + estado().ruta);
    estado().archivo = std::move(f);
}

void escribir(const QString& linea)
{
    if (!estado().archivo)
        throw ErrorEjecucion(52, QStringLiteral("Nombre o número de archivo incorrecto"));
    const QByteArray bytes = codificar(linea);
    if (estado().archivo->write(bytes) != bytes.size())
        throw ErrorEjecucion(57, estado().archivo->errorString());
}

void cerrar()
{
    if (estado().archivo)
        estado().archivo->close();
    estado().archivo.reset();
}

QString ruta()
{
    return estado().ruta;
}

} // namespace PaginaListado
