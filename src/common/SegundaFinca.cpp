#include "common/SegundaFinca.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/BaseDatosDAO.h"
#include "platform/db/Conexion.h"

#include <QFile>
#include <sqlite3.h>

namespace basFunciones {

namespace {

constexpr int FormatoNoReconocido = 3343;

// An unencrypted database would be encrypted with the farm-file password when opened; one that
// is not a farm file (no farm parameters table) must be refused before that, untouched.
void comprobarQueEsFinca(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray cabecera = f.read(16);
    f.close();
    if (cabecera != QByteArray("SQLite format 3\0", 16))
        return;  // encrypted or no database at all: the engine decides with the key
    sqlite3* handle = nullptr;
    const QByteArray r = ruta.toUtf8();
    bool esFinca = true;
    if (sqlite3_open_v2(r.constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(handle, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='ParametrosVarios'",
                               -1, &st, nullptr) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
            esFinca = sqlite3_column_int(st, 0) > 0;
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(handle);
    if (!esFinca)
        throw ErrorEjecucion(FormatoNoReconocido, "Formato de base de datos no reconocido: " + ruta, "AbrirBaseDatos");
}

} // namespace

std::shared_ptr<db::BaseDatosDAO> AbrirBaseDatos(const QString& ruta)
{
    std::shared_ptr<db::BaseDatosDAO> resultado;
    Trampa t("AbrirBaseDatos", "basFunciones");
    t.paso(1, [&] {
        try {
            comprobarQueEsFinca(ruta);
            resultado = std::make_shared<db::BaseDatosDAO>(db::Conexion::abrir(ruta, gClaveBaseDatos));
        } catch (const ErrorEjecucion& e) {
            switch (e.numero()) {
            case NumError::ArchivoBaseNoEncontrado:
            case NumError::ArchivoEnUso:
            case NumError::ClaveNoValida:
                return;
            default:
                throw;
            }
        }
    });
    return resultado;
}

} // namespace basFunciones
