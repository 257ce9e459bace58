// The external copy of a farm file: due date, consistent copy and restore (see the header).
#include "shell/CopiaExterna.h"

#include "data/ArchivoFinca.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"
#include "platform/fs/ReemplazoArchivo.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace CopiaExterna {

namespace {

const QString Objeto = QStringLiteral("frmPrincipal");

// The temporary name of a copy in the making, beside its destination.
QString nombreTemporal(const QString& destino)
{
    const QFileInfo info(destino);
    return info.absolutePath() + "/." + info.fileName() + ".copia";
}

[[noreturn]] void fallaDisco(const QString& texto)
{
    throw ErrorEjecucion(NumError::ErrorDisco, texto, "CopiaExterna");
}

// The whole database of `origen` copied page by page into `destino` in one step, so that the
// copy is one consistent state of the file even while it is in use.
void copiarPaginas(sqlite3* origen, db::Conexion& destino)
{
    sqlite3_backup* copia = sqlite3_backup_init(destino.handle(), "main", origen, "main");
    if (!copia)
        fallaDisco("No se pudo copiar la base de datos: " + QString::fromUtf8(sqlite3_errmsg(destino.handle())));
    const int paso = sqlite3_backup_step(copia, -1);
    const int fin = sqlite3_backup_finish(copia);
    if (paso != SQLITE_DONE || fin != SQLITE_OK)
        fallaDisco("No se pudo copiar la base de datos: " + QString::fromUtf8(sqlite3_errstr(paso != SQLITE_DONE ? paso : fin)));
}

// The copy opens with the farm-file password, is a farm file and is whole.
void comprobar(const QString& copia)
{
    ArchivoFinca::abrir(copia, gClaveBaseDatos)->comprobarIntegridad();
    fs::quitarDiarios(copia);
}

} // namespace

int limitesDeMes(const QDate& desde, const QDate& hasta)
{
    return (hasta.year() * 12 + hasta.month()) - (desde.year() * 12 + desde.month());
}

bool EsTiempoCopia(short& dias, const QDateTime& ahora)
{
    Trampa t(QStringLiteral("EsTiempoCopia"), Objeto);
    std::shared_ptr<db::Recordset> rs;
    if (!t.paso(1, [&] {
            rs = gConexionADO->abrirRecordset("SELECT Nombre, Valor FROM ParametrosVarios WHERE Nombre = ?",
                                              {QString::fromLatin1(ParametroFecha)});
        }))
        return false;
    if (!rs || rs->Eof()) {
        // Only the two columns are given: the value stays null until a copy is made.
        t.paso(2, [&] {
            gConexionADO->Execute("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)",
                                  {QString::fromLatin1(ParametroFecha), Variant::null()});
        });
        dias = 0;
        return !t.salio();
    }
    const Variant valor = rs->valor("Valor");
    rs->Close();
    if (valor.esNull()) {
        dias = 0;
        return true;
    }
    QDate ultima;
    // A value that is not a date counts as no date: the handler passes a type mismatch over.
    if (!t.paso(3, [&] {
            const QString texto = valor.toString().trimmed();
            ultima = QDate::fromString(texto, QStringLiteral("yyyy-MM-dd"));
            if (!ultima.isValid())
                ultima = Fecha::desdeTexto(texto).date();
            if (!ultima.isValid())
                throw ErrorEjecucion(NumError::TiposNoCoinciden, "No coinciden los tipos", "EsTiempoCopia");
        }))
        return false;
    if (!ultima.isValid()) {
        dias = 0;
        return true;
    }
    if (limitesDeMes(ultima, ahora.date()) > 1) {
        dias = static_cast<short>(std::min<qint64>(ultima.daysTo(ahora.date()), 32767));
        return true;
    }
    return false;
}

bool mismoArchivo(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

void copiarFinca(const QString& origen, const QString& destino)
{
    if (mismoArchivo(origen, destino))
        fallaDisco("No se puede copiar el archivo '" + origen + "' sobre sí mismo.");
    fs::ArchivoTemporal temporal(nombreTemporal(destino));
    {
        auto copia = db::Conexion::abrir(temporal.ruta(), gClaveBaseDatos, {.crear = true});
        const bool abierta = gBaseDatos && gBaseDatos->abierta() && mismoArchivo(gBaseDatos->Name(), origen);
        if (abierta) {
            copiarPaginas(gBaseDatos->conexion()->handle(), *copia);
        } else {
            if (!QFileInfo::exists(origen))
                throw ErrorEjecucion(NumError::ArchivoNoEncontrado, "No se encontró el archivo '" + origen + "'.", "CopiaExterna");
            auto fuente = ArchivoFinca::abrir(origen, gClaveBaseDatos);
            copiarPaginas(fuente->handle(), *copia);
            fuente->cerrar();
        }
        copia->cerrar();
    }
    comprobar(temporal.ruta());
    colocarCopia(temporal.ruta(), destino);
}

fs::ArchivoTemporal prepararRestauracion(const QString& origen, const QString& destino)
{
    if (!QFileInfo::exists(origen))
        throw ErrorEjecucion(NumError::ArchivoNoEncontrado, "No se encontró el archivo '" + origen + "'.", "CopiaExterna");
    if (mismoArchivo(origen, destino))
        fallaDisco("No se puede copiar el archivo '" + origen + "' sobre sí mismo.");
    fs::ArchivoTemporal temporal(nombreTemporal(destino));
    fs::copiarBytes(origen, temporal.ruta());
    QFile::setPermissions(temporal.ruta(), QFile::ReadOwner | QFile::WriteOwner);
    comprobar(temporal.ruta());
    return temporal;
}

void colocarCopia(const QString& copia, const QString& destino)
{
    fs::reemplazarArchivo(copia, destino);
}

} // namespace CopiaExterna
