#include "listings/personalizado/EscrituraCeldas.h"

#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

#include <QStringList>

namespace EscrituraCeldas {

namespace {

const QString ValoresDelCalculo = QStringLiteral("temp.ValoresDelCalculo");
// Rows per insert into a temporary table: well below the bound-parameter limit of the engine.
constexpr size_t FilasPorInsercion = 400;

} // namespace

void insertarEnBloques(db::Conexion& conexion, const QString& tabla, const std::vector<Variant>& valores, size_t ancho)
{
    const size_t filas = valores.size() / ancho;
    QString fila = QStringLiteral("(?");
    for (size_t k = 1; k < ancho; ++k)
        fila += QStringLiteral(", ?");
    fila += ')';
    for (size_t desde = 0; desde < filas; desde += FilasPorInsercion) {
        const size_t hasta = std::min(filas, desde + FilasPorInsercion);
        QStringList marcas;
        for (size_t i = desde; i < hasta; ++i)
            marcas << fila;
        conexion.ejecutar("INSERT OR IGNORE INTO " + tabla + " VALUES " + marcas.join(", "),
                          db::Parametros(valores.begin() + static_cast<std::ptrdiff_t>(desde * ancho),
                                         valores.begin() + static_cast<std::ptrdiff_t>(hasta * ancho)));
    }
}

void escribir(db::Conexion& conexion, const QString& tabla, const QString& columna, const std::vector<Variant>& pares)
{
    if (pares.empty())
        return;
    const QString t = tablas::cita(tabla);
    // One row alone is written straight away.
    if (pares.size() == 2) {
        conexion.ejecutar("UPDATE " + t + " SET " + tablas::cita(columna) + " = ? WHERE rowid = ?", {pares[1], pares[0]});
        return;
    }
    crearTemporal(conexion, QStringLiteral("ValoresDelCalculo"), QStringLiteral("Fila INTEGER PRIMARY KEY, Valor"));
    insertarEnBloques(conexion, ValoresDelCalculo, pares, 2);
    conexion.ejecutar("UPDATE " + t + " SET " + tablas::cita(columna) + " = (SELECT v.Valor FROM " + ValoresDelCalculo
                      + " v WHERE v.Fila = " + t + ".rowid) WHERE rowid IN (SELECT Fila FROM " + ValoresDelCalculo + ")");
    conexion.ejecutar("DELETE FROM " + ValoresDelCalculo);
}

void crearTemporal(db::Conexion& conexion, const QString& nombre, const QString& columnas)
{
    // Made once on the connection and emptied after each use: making and dropping it each time
    // would change the schema, and every statement prepared on the connection would be
    // prepared again.
    if (conexion.valorEscalar(QStringLiteral("SELECT count(*) FROM sqlite_temp_master WHERE type = 'table' AND name = ?"), {nombre})
            .toLong()
        == 0)
        conexion.ejecutar("CREATE TEMP TABLE " + nombre + " (" + columnas + ")");
    else
        conexion.ejecutar("DELETE FROM temp." + nombre);
}

} // namespace EscrituraCeldas
