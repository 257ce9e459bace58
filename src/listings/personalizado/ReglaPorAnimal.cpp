#include "listings/personalizado/ReglaPorAnimal.h"

#include "listings/personalizado/EscrituraCeldas.h"
#include "listings/personalizado/LecturasTexto.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"

#include <QSet>
#include <limits>

namespace ReglasCalculo {

namespace {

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
// "Calculado" for the row road. Whether any cell may still be "Calculado": false when every cell
// that was got its value (none of them "Calculado" itself), so that the row road need not look
// for them in the whole table again.
bool calcularPorAnimales(PasadaCalculo& pasada, const QString& columna, const CalculoPorAnimales& lote)
{
    const QString tabla = tablas::cita(pasada.tabla);
    const auto r = pasada.conexion.consultar("SELECT rowid, Animal FROM " + tabla + " WHERE " + tablas::cita(columna)
                                             + " = 'Calculado' ORDER BY rowid");
    if (r.filas.empty())
        return false;
    bool quedan = false;
    std::vector<std::pair<Variant, int32_t>> filas;
    filas.reserve(r.filas.size());
    std::vector<int32_t> animales;
    QSet<int32_t> vistos;
    for (const auto& f : r.filas) {
        const auto id = animalDeCelda(f[1]);
        if (!id) {
            quedan = true;
            continue;
        }
        filas.emplace_back(f[0], *id);
        if (!vistos.contains(*id)) {
            vistos.insert(*id);
            animales.push_back(*id);
        }
    }
    if (animales.empty())
        return true;
    const QHash<int32_t, QString> valores = lote(pasada, animales);

    db::Parametros pares;
    pares.reserve(2 * filas.size());
    for (const auto& [fila, id] : filas) {
        const auto it = valores.constFind(id);
        if (it == valores.constEnd() || it.value() == QLatin1String("Calculado"))
            quedan = true;
        if (it == valores.constEnd())
            continue;
        pares.push_back(fila);
        pares.push_back(Variant(it.value()));
    }
    if (!pares.empty())
        EscrituraCeldas::escribir(pasada.conexion, pasada.tabla, columna, pares);
    return quedan;
}

} // namespace

void cargarAnimales(db::Conexion& conexion, const std::vector<int32_t>& animales)
{
    EscrituraCeldas::crearTemporal(conexion, QStringLiteral("AnimalesDelCalculo"), QStringLiteral("IDAnimal INTEGER PRIMARY KEY"));
    db::Parametros ids(animales.begin(), animales.end());
    EscrituraCeldas::insertarEnBloques(conexion, AnimalesDelCalculo, ids, 1);
}

ReglaColumna porAnimal(CalculoPorAnimales lote, CalculoCelda calculo)
{
    const ReglaColumna porFilas = porFila(std::move(calculo));
    return [lote = std::move(lote), porFilas](PasadaCalculo& pasada, const QString& columna) {
        bool quedan = true;
        try {
            quedan = calcularPorAnimales(pasada, columna, lote);
        } catch (const ErrorEjecucion&) {
            // The row road meets the same failure on its rows and reports it there, row by row.
        }
        try {
            pasada.conexion.ejecutar("DELETE FROM " + AnimalesDelCalculo);
        } catch (const ErrorEjecucion&) {
            // Emptied by its next use.
        }
        if (quedan)
            porFilas(pasada, columna);
    };
}

} // namespace ReglasCalculo
