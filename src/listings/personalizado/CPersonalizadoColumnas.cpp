// Removing columns from a work table. The farm file's engine removes no column in place: the
// table is made again without the column, with the others' declared types and all the rows,
// and takes the old one's name, each column as one unit of work.
#include "listings/personalizado/CPersonalizado.h"

#include "data/AccionUsuario.h"
#include "data/Trampa.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/BaseDatosDAO.h"

namespace {

void quitarColumna(const std::shared_ptr<db::Conexion>& conexion, const QString& tabla, const QString& columna)
{
    db::Conexion& c = *conexion;
    const auto info = c.consultar("PRAGMA table_info(" + tablas::cita(tabla) + ")");
    if (info.filas.empty())
        throw ErrorEjecucion(NumError::TablaNoExisteAlterar, "No se encuentra la tabla " + tabla);
    QStringList definicion, quedan;
    bool hallada = false;
    for (const auto& f : info.filas) {
        const QString nombre = f[1].toString();
        if (nombre.compare(columna, Qt::CaseInsensitive) == 0) {
            hallada = true;
            continue;
        }
        definicion << tablas::cita(nombre) + " " + f[2].toString();
        quedan << tablas::cita(nombre);
    }
    if (!hallada)
        throw ErrorEjecucion(NumError::CampoNoEncontrado, "La tabla " + tabla + " no tiene la columna " + columna);
    const QString nueva = tabla + QStringLiteral("_sin_columna");
    AccionUsuario accion(conexion);
    c.ejecutar("DROP TABLE IF EXISTS " + tablas::cita(nueva));
    c.ejecutar("CREATE TABLE " + tablas::cita(nueva) + " (" + definicion.join(", ") + ")");
    if (!quedan.isEmpty())
        c.ejecutar("INSERT INTO " + tablas::cita(nueva) + " SELECT " + quedan.join(", ") + " FROM " + tablas::cita(tabla)
                   + " ORDER BY rowid");
    c.ejecutar("DROP TABLE " + tablas::cita(tabla));
    c.ejecutar("ALTER TABLE " + tablas::cita(nueva) + " RENAME TO " + tablas::cita(tabla));
    accion.confirmar();
}

} // namespace

void CPersonalizado::EliminarColumnasPersonalizado(const QString& tabla, const QStringList& columnas)
{
    Trampa t(QStringLiteral("EliminarColumnasPersonalizado"), ObjetoPersonalizado);
    for (const QString& columna : columnas)
        if (!t.paso(1, [&] { conBase([&](db::BaseDatosDAO& b) { quitarColumna(b.conexion(), tabla, columna); }); }))
            return;
}
