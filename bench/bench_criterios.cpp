// The criteria evaluation on the benchmarks' farm (see FincaBanco.h): the work table of the
// breeding females (those with a dated farrowing), one breed criterion (the breed most of them
// carry) and one group criterion (a group that a third of them entered before the projection
// date), evaluated by the program into `Incluidos` beside one hand-written SELECT giving the
// same ids with the raw SQLCipher calls, in one run. Both must give the same ids. Prints the ratio.
#include "ApoyoBanco.h"
#include "FincaBanco.h"
#include "data/ConexionFinca.h"
#include "listings/SeleccionCriterios.h"
#include "listings/TablaFiltro.h"
#include "listings/VariablesListado.h"
#include "platform/db/Conexion.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <set>

namespace {

QString gRaza;
std::set<long long> gIdsPrograma, gIdsCrudos;

const char* const kCrudo =
    "SELECT p.Animal FROM Personalizado p "
    "JOIN RazaAnimales r ON r.IDAnimal = CAST(p.Animal AS INTEGER) "
    "WHERE (SELECT IDRaza FROM Razas WHERE Nombre = ?1 OR NombreCorto = ?1 LIMIT 1) "
    "IN (r.IDRaza1, r.IDRaza2, r.IDRaza3, r.IDRaza4) "
    "AND EXISTS (SELECT 1 FROM Grupos g WHERE g.IDAnimal = CAST(p.Animal AS INTEGER) AND g.IDGrupo = "
    "(SELECT IDGrupo FROM ListaGrupo WHERE Descripcion = 'Banco criterios') "
    "AND g.FechaEntrada < date((SELECT Proyeccion FROM FechasListados), '+1 day') "
    "AND (g.FechaSalida IS NULL OR g.FechaSalida >= date((SELECT Proyeccion FROM FechasListados), '+1 day')))";

// The period projected to the farm's last farrowing; the work table of the breeding females; a
// group of every third of them, entered a year before that date; the criteria in `Filtro`.
void prepararFinca()
{
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    auto c = banco::conexion();
    c->ejecutarScript(
        "UPDATE FechasListados SET Inicial = (SELECT datetime(max(Fecha), '-1 year') FROM Partos), "
        "Final = (SELECT max(Fecha) FROM Partos), Proyeccion = (SELECT max(Fecha) FROM Partos);"
        "DROP TABLE IF EXISTS Personalizado;"
        "CREATE TABLE Personalizado AS SELECT CAST(a.IDAnimal AS TEXT) AS Animal, a.Nombre AS Nombre FROM Animales a "
        "WHERE a.Sexo <> 0 AND EXISTS (SELECT 1 FROM Partos p WHERE p.IDAnimal = a.IDAnimal AND p.Fecha IS NOT NULL);"
        "INSERT INTO ListaGrupo (Descripcion) VALUES ('Banco criterios');"
        "INSERT INTO Grupos (IDGrupo, IDAnimal, FechaEntrada) SELECT (SELECT IDGrupo FROM ListaGrupo WHERE Descripcion = "
        "'Banco criterios'), CAST(Animal AS INTEGER), (SELECT datetime(Proyeccion, '-1 year') FROM FechasListados) "
        "FROM Personalizado WHERE CAST(Animal AS INTEGER) % 3 = 0;");
    gRaza = c->valorEscalar("SELECT z.Nombre FROM Personalizado p JOIN RazaAnimales r ON r.IDAnimal = CAST(p.Animal AS "
                            "INTEGER) JOIN Razas z ON z.IDRaza = r.IDRaza1 GROUP BY z.IDRaza ORDER BY count(*) DESC LIMIT 1")
                .toString();
    c->ejecutar("DELETE FROM Filtro");
    c->ejecutar("INSERT INTO Filtro (Subsistema, Item, Tipo, Valor) VALUES ('Poblacion', 'Raza', 1, ?), "
                "('Poblacion', 'Grupo', 1, 'Banco criterios')",
                {gRaza});
    c->cerrar();
}

void Evaluacion(benchmark::State& state)
{
    prepararFinca();
    banco::abrirComoFinca();
    gFiltroListado = true;
    gInvertirSeleccion = false;
    for (auto _ : state)
        SeleccionCriterios::GenerarSeleccionados(1);
    gIdsPrograma.clear();
    for (const auto& f : gBaseDatos->conexion()->consultar("SELECT IDAnimal FROM Incluidos").filas)
        gIdsPrograma.insert(f[0].toLong());
    state.counters["ids"] = static_cast<double>(gIdsPrograma.size());
    state.counters["trabajo"] =
        static_cast<double>(gBaseDatos->conexion()->valorEscalar("SELECT count(*) FROM Personalizado").toLong());
    ConexionFinca::cerrar();
}

void SQLCruda(benchmark::State& state)
{
    prepararFinca();
    sqlite3* db = banco::conexionCruda();
    const QByteArray raza = gRaza.toUtf8();
    for (auto _ : state) {
        gIdsCrudos.clear();
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, kCrudo, -1, &st, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(db));
            break;
        }
        sqlite3_bind_text(st, 1, raza.constData(), raza.size(), SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW)
            gIdsCrudos.insert(sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
    }
    state.counters["ids"] = static_cast<double>(gIdsCrudos.size());
    sqlite3_close(db);
}

BENCHMARK(Evaluacion)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SQLCruda)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return banco::correr(argc, argv, [](const banco::InformeConTiempos& informe) {
        if (!banco::fincaPreparada())
            return;
        std::printf("Breed and group criteria over the breeding females (%zu ids): %s\n", gIdsPrograma.size(),
                    gIdsPrograma == gIdsCrudos ? "the same ids as the hand-written SQL"
                                               : "NOT the ids of the hand-written SQL");
        informe.imprimirRazon("evaluation / hand-written SQL", "Evaluacion/iterations:5", "SQLCruda/iterations:5");
    });
}
