#include "listings/personalizado/ReglaPorAnimal.h"

#include "listings/personalizado/LecturasTexto.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

#include <QSet>
#include <QStringList>
#include <limits>

namespace ReglasCalculo {

namespace {

const QString ValoresDelCalculo = QStringLiteral("temp.ValoresDelCalculo");
// Rows per insert into a temporary table: well below the bound-parameter limit of the engine.
constexpr size_t FilasPorInsercion = 400;

// Inserts rows of `ancho` values each into a temporary table, a block of rows per statement.
void insertarEnBloques(db::Conexion& conexion, const QString& tabla, const db::Parametros& valores, size_t ancho)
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

// The row's animal as the row road reads it; none when the row road would raise (then it takes
// that road, which reports the row as it always did).
std::optional<int32_t> animalDeCelda(const Variant& celda)
{
    if (celda.esNull())
        return std::nullopt;
    const auto n = LecturasTexto::numeroCompleto(celda.toString());
    if (!n)
        return std::nullopt;
    const double id = LecturasTexto::redondearPar(*n);
    if (id < std::numeric_limits<int32_t>::min() || id > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(id);
}

// Works out and writes the cells of the animals that `lote` answers; what it leaves stays
// "Calculado" for the row road.
void calcularPorAnimales(PasadaCalculo& pasada, const QString& columna, const CalculoPorAnimales& lote)
{
    const QString tabla = tablas::cita(pasada.tabla);
    const auto r = pasada.conexion.consultar("SELECT rowid, Animal FROM " + tabla + " WHERE " + tablas::cita(columna)
                                             + " = 'Calculado' ORDER BY rowid");
    if (r.filas.empty())
        return;
    std::vector<std::pair<Variant, int32_t>> filas;
    filas.reserve(r.filas.size());
    std::vector<int32_t> animales;
    QSet<int32_t> vistos;
    for (const auto& f : r.filas) {
        const auto id = animalDeCelda(f[1]);
        if (!id)
            continue;
        filas.emplace_back(f[0], *id);
        if (!vistos.contains(*id)) {
            vistos.insert(*id);
            animales.push_back(*id);
        }
    }
    if (animales.empty())
        return;
    const QHash<int32_t, QString> valores = lote(pasada, animales);

    db::Parametros pares;
    pares.reserve(2 * filas.size());
    for (const auto& [fila, id] : filas) {
        const auto it = valores.constFind(id);
        if (it == valores.constEnd())
            continue;
        pares.push_back(fila);
        pares.push_back(Variant(it.value()));
    }
    if (pares.empty())
        return;
    pasada.conexion.ejecutar("CREATE TEMP TABLE IF NOT EXISTS ValoresDelCalculo (Fila INTEGER PRIMARY KEY, Valor)");
    pasada.conexion.ejecutar("DELETE FROM " + ValoresDelCalculo);
    insertarEnBloques(pasada.conexion, ValoresDelCalculo, pares, 2);
    pasada.conexion.ejecutar("UPDATE " + tabla + " SET " + tablas::cita(columna) + " = (SELECT v.Valor FROM " + ValoresDelCalculo
                             + " v WHERE v.Fila = " + tabla + ".rowid) WHERE rowid IN (SELECT Fila FROM " + ValoresDelCalculo
                             + ")");
}

void soltarTablasTemporales(db::Conexion& conexion)
{
    conexion.ejecutar("DROP TABLE IF EXISTS " + ValoresDelCalculo);
    conexion.ejecutar("DROP TABLE IF EXISTS " + AnimalesDelCalculo);
}

} // namespace

void cargarAnimales(db::Conexion& conexion, const std::vector<int32_t>& animales)
{
    conexion.ejecutar("CREATE TEMP TABLE IF NOT EXISTS AnimalesDelCalculo (IDAnimal INTEGER PRIMARY KEY)");
    conexion.ejecutar("DELETE FROM " + AnimalesDelCalculo);
    db::Parametros ids(animales.begin(), animales.end());
    insertarEnBloques(conexion, AnimalesDelCalculo, ids, 1);
}

ReglaColumna porAnimal(CalculoPorAnimales lote, CalculoCelda calculo)
{
    const ReglaColumna porFilas = porFila(std::move(calculo));
    return [lote = std::move(lote), porFilas](PasadaCalculo& pasada, const QString& columna) {
        try {
            calcularPorAnimales(pasada, columna, lote);
        } catch (const ErrorEjecucion&) {
            // The row road meets the same failure on its rows and reports it there, row by row.
        }
        try {
            soltarTablasTemporales(pasada.conexion);
        } catch (const ErrorEjecucion&) {
            // Temporary tables that stay behind are emptied by their next use.
        }
        porFilas(pasada, columna);
    };
}

} // namespace ReglasCalculo
