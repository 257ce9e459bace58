#include "data/ArchivoFinca.h"

#include "platform/core/ErrorEjecucion.h"

#include <QFileInfo>

namespace ArchivoFinca {

const QStringList& tablasEsenciales()
{
    static const QStringList tablas = {QStringLiteral("Animales"), QStringLiteral("DatosFinca"),
                                       QStringLiteral("ParametrosVarios")};
    return tablas;
}

std::shared_ptr<db::Conexion> abrir(const QString& ruta, const QString& clave, db::Conexion::Opciones opciones)
{
    const QFileInfo info(ruta);
    if (info.exists() && info.size() == 0)
        throw ErrorEjecucion(FormatoNoReconocido, "El archivo '" + ruta + "' está vacío: no es un archivo de finca.");
    // Read only, before the engine protects the file or changes its journal.
    opciones.comprobar = [ruta](db::Conexion& c) {
        QStringList faltan;
        for (const QString& tabla : tablasEsenciales())
            if (!c.existeTabla(tabla))
                faltan << tabla;
        if (!faltan.isEmpty())
            throw ErrorEjecucion(FormatoNoReconocido,
                                 "El archivo '" + ruta + "' no es un archivo de finca: le faltan las tablas " + faltan.join(", ") + ".");
    };
    return db::Conexion::abrir(ruta, clave, opciones);
}

bool esRechazo(int numero)
{
    switch (numero) {
    case FormatoNoReconocido:
    case NumError::NoActualizable:
    case NumError::ClaveNoValida:
    case NumError::ArchivoEnUso:
        return true;
    default:
        return false;
    }
}

} // namespace ArchivoFinca
