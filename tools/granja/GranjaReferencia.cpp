#include "GranjaReferencia.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

#include <QFile>
#include <QFileInfo>

namespace granja {

namespace {

constexpr int ArchivoYaExiste = 58;

void quitar(const QString& ruta)
{
    for (const char* sufijo : {"", "-wal", "-shm", "-journal"})
        QFile::remove(ruta + QLatin1String(sufijo));
}

// Removes the files written on the way unless the writing reached its end.
struct Temporales {
    std::vector<QString> rutas;
    ~Temporales()
    {
        for (const QString& r : rutas)
            quitar(r);
    }
};

} // namespace

ResumenGranja crearGranja(const QString& plantilla, const QString& destino, const OpcionesGranja& opciones,
                          const QString& clave, const Escritor::Avance& avance)
{
    if (QFileInfo::exists(destino))
        throw ErrorEjecucion(ArchivoYaExiste, QStringLiteral("El archivo ya existe: ") + destino);
    if (!QFileInfo::exists(plantilla))
        throw ErrorEjecucion(NumError::ArchivoNoEncontrado, QStringLiteral("No se encuentra la plantilla ") + plantilla);

    Temporales temporales;
    const QString plano = destino + QStringLiteral(".escribiendo");
    temporales.rutas.push_back(plano);
    quitar(plano);
    if (!QFile::copy(plantilla, plano))
        throw ErrorEjecucion(NumError::ErrorDisco, QStringLiteral("No se pudo copiar la plantilla a ") + plano);
    QFile::setPermissions(plano, QFile::ReadOwner | QFile::WriteOwner);

    {
        auto c = db::Conexion::abrir(plano, QString(), {.crear = false, .exclusiva = true});
        // A file nobody else sees until it is complete: no journal to keep, no waiting for the disk.
        c->ejecutarScript(QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-262144; "
                                         "PRAGMA temp_store=MEMORY"));
        if (avance)
            avance(QStringLiteral("Simulando el hato"), 0, 1);
        Historia historia = simular(opciones);
        if (avance)
            avance(QStringLiteral("Simulando el hato"), 1, 1);
        Escritor escritor(*c, avance);
        escritor.escribir(historia);
        c->ejecutarScript(QStringLiteral("PRAGMA journal_mode=DELETE"));
        if (!clave.isEmpty()) {
            const QString cifrado = destino + QStringLiteral(".cifrando");
            temporales.rutas.push_back(cifrado);
            quitar(cifrado);
            if (avance)
                avance(QStringLiteral("Cifrando"), 0, 1);
            c->copiarA(cifrado, clave);
            c->cerrar();
            quitar(plano);
            temporales.rutas.erase(temporales.rutas.begin());
        }
    }

    const QString escrito = temporales.rutas.back();
    // The rename does not replace a file that appeared meanwhile.
    if (!QFile::rename(escrito, destino))
        throw ErrorEjecucion(QFileInfo::exists(destino) ? ArchivoYaExiste : NumError::ErrorDisco,
                             QStringLiteral("No se pudo poner el archivo en ") + destino);
    temporales.rutas.clear();
    // A farm file is its owner's alone.
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
    if (avance)
        avance(QStringLiteral("Contando las filas"), 0, 1);
    return resumir(destino, clave);
}

ResumenGranja resumir(const QString& ruta, const QString& clave)
{
    ResumenGranja r;
    r.bytes = QFileInfo(ruta).size();
    auto c = db::Conexion::abrir(ruta, clave);
    const auto tablas = c->consultar(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name COLLATE NOCASE"));
    for (const auto& t : tablas.filas) {
        const QString tabla = t[0].toString();
        r.filas.emplace_back(tabla, c->valorEscalar(QStringLiteral("SELECT count(*) FROM ") + db::citarIdentificador(tabla)).toLong());
    }
    return r;
}

} // namespace granja
