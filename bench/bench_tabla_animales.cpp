// The work table of every animal of the benchmarks' farm (the reference farm by default, see
// FincaBanco.h): its build from a listing-shaped view whose calculated columns depend only on the
// animal (category at the projection date and the breeds of the animal, its sire and its dam),
// and the seven totals rows over it. Beside each, hand-written SQL doing the same work over the
// same file with the raw SQLCipher calls, in the same run; the build's cells are compared with
// the hand-written ones, and the totals' counts with a hand count, before the ratios are printed.
#include "ApoyoBanco.h"
#include "FincaBanco.h"
#include "data/ConexionFinca.h"
#include "listings/personalizado/CPersonalizado.h"
#include "platform/db/Conexion.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const char* const Calculadas[] = {"Categoria", "Raza", "Raza padre", "Raza madre"};

// The listing period: the year up to the farm's last farrowing. Then the view of every animal
// with the per-animal calculated columns beside stored ones of each kind (text, date, number).
void prepararFinca()
{
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    auto c = banco::conexion();
    c->ejecutar("UPDATE FechasListados SET Inicial = (SELECT datetime(max(Fecha), '-1 year', '+1 day') FROM Partos), "
                "Final = (SELECT max(Fecha) FROM Partos), Proyeccion = (SELECT max(Fecha) FROM Partos)");
    c->ejecutar("CREATE VIEW vw_BancoCategorias AS SELECT CAST(a.IDAnimal AS TEXT) AS Animal, a.Nombre AS \"ID Animal\", "
                "'Calculado' AS Categoria, 'Calculado' AS Raza, 'Calculado' AS \"Raza padre\", 'Calculado' AS \"Raza madre\", "
                "a.Nacimiento AS Nacimiento, a.Fechadesalida AS Fechadesalida, a.ValorActual AS ValorActual, "
                "a.Color AS Color FROM Animales a");
    c->ejecutar("CREATE VIEW vw_BancoAbortos AS SELECT CAST(a.IDAnimal AS TEXT) AS Animal, a.Nombre AS \"ID Animal\", "
                "'Calculado' AS \"Número abortos\" FROM Animales a");
    c->cerrar();
}

// Runs a hand-written script with the raw SQLCipher calls on the farm copy, timed.
void correrCrudo(benchmark::State& state, const char* sql)
{
    prepararFinca();
    sqlite3* db = banco::conexionCruda();
    for (auto _ : state)
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_close(db);
}

// Builds the work table of a view with the engine, timed.
void construir(benchmark::State& state, const QString& vista)
{
    prepararFinca();
    banco::abrirComoFinca();
    for (auto _ : state)
        gPersonalizado().GeneraTabla(vista);
}

void GeneraTablaCategorias(benchmark::State& state)
{
    construir(state, QStringLiteral("vw_BancoCategorias"));
    state.counters["filas"] =
        static_cast<double>(gBaseDatos->conexion()->valorEscalar("SELECT count(*) FROM Personalizado").toLong());
    ConexionFinca::cerrar();
}

// The same cells by hand: the category by the age in months at the projection date (at the exit
// for an animal that left), the breeds as "50% LD 50% YK"; the stored columns as the build
// leaves them (empty cells "-", whole numbers without decimals).
const char* Manual = R"SQL(
DROP TABLE IF EXISTS Manual;
CREATE TEMP TABLE IF NOT EXISTS RazaTexto (IDAnimal INTEGER PRIMARY KEY, Texto TEXT);
DELETE FROM RazaTexto;
INSERT OR IGNORE INTO RazaTexto
SELECT r.IDAnimal, trim(
   CASE WHEN r.Num1 > 0 THEN CAST(round(100.0 * r.Num1 / r.Den1) AS INTEGER) || '% ' || coalesce(r1.NombreCorto, '') ELSE '' END ||
   CASE WHEN r.Num2 > 0 THEN ' ' || CAST(round(100.0 * r.Num2 / r.Den2) AS INTEGER) || '% ' || coalesce(r2.NombreCorto, '') ELSE '' END ||
   CASE WHEN r.Num3 > 0 THEN ' ' || CAST(round(100.0 * r.Num3 / r.Den3) AS INTEGER) || '% ' || coalesce(r3.NombreCorto, '') ELSE '' END ||
   CASE WHEN r.Num4 > 0 THEN ' ' || CAST(round(100.0 * r.Num4 / r.Den4) AS INTEGER) || '% ' || coalesce(r4.NombreCorto, '') ELSE '' END)
FROM RazaAnimales r LEFT JOIN Razas r1 ON r1.IDRaza = r.IDRaza1 LEFT JOIN Razas r2 ON r2.IDRaza = r.IDRaza2
LEFT JOIN Razas r3 ON r3.IDRaza = r.IDRaza3 LEFT JOIN Razas r4 ON r4.IDRaza = r.IDRaza4;
CREATE TABLE Manual AS
WITH fl AS (SELECT Proyeccion AS p FROM FechasListados),
e AS (SELECT a.*, (strftime('%s', coalesce(a.Fechadesalida, (SELECT p FROM fl))) - strftime('%s', a.Nacimiento)) / 86400.0 / 30.416 AS x
      FROM Animales a),
m AS (SELECT e.*, CASE WHEN x >= 0 OR x = CAST(x AS INTEGER) THEN CAST(x AS INTEGER) ELSE CAST(x AS INTEGER) - 1 END AS edad FROM e),
c AS (SELECT m.*, (SELECT k.IDCategoria FROM Categorias k WHERE k.Sexo = CASE WHEN m.Sexo <> 0 THEN -1 ELSE 0 END
                   AND k.Maxima > m.edad AND k.Maxima < 240 ORDER BY k.Maxima LIMIT 1) AS cat FROM m),
d AS (SELECT c.*, CASE WHEN c.cat IS NOT NULL THEN c.cat WHEN c.Sexo = 0 THEN 8
                      WHEN EXISTS (SELECT 1 FROM Partos x WHERE x.IDAnimal = c.IDAnimal AND x.IDParto > 0) THEN 9 ELSE 7 END AS cat2
      FROM c)
SELECT CAST(d.IDAnimal AS TEXT) AS Animal,
  CASE WHEN d.Sexo IS NULL OR d.Nacimiento IS NULL THEN '  -'
       WHEN d.cat2 IN (1, 2) AND d.FechaDestete IS NOT NULL THEN (SELECT Etiqueta FROM Categorias WHERE IDCategoria = d.cat2 + 2)
       WHEN d.cat IS NOT NULL THEN (SELECT Nombre FROM Categorias WHERE IDCategoria = d.cat)
       ELSE (SELECT Etiqueta FROM Categorias WHERE IDCategoria = d.cat2) END AS Categoria,
  coalesce(nullif((SELECT Texto FROM RazaTexto t WHERE t.IDAnimal = d.IDAnimal), ''), '-') AS Raza,
  coalesce(nullif((SELECT Texto FROM RazaTexto t WHERE t.IDAnimal = d.IDPadre), ''), '-') AS "Raza padre",
  coalesce(nullif((SELECT Texto FROM RazaTexto t WHERE t.IDAnimal = d.IDMadre), ''), '-') AS "Raza madre",
  coalesce(nullif(trim(d.Nacimiento), ''), '-') AS Nacimiento, coalesce(nullif(trim(d.Fechadesalida), ''), '-') AS Fechadesalida,
  coalesce(nullif(trim(CASE WHEN d.ValorActual = CAST(d.ValorActual AS INTEGER) THEN CAST(CAST(d.ValorActual AS INTEGER) AS TEXT)
                            ELSE d.ValorActual END), ''), '-') AS ValorActual,
  coalesce(nullif(trim(d.Color), ''), '-') AS Color
FROM d ORDER BY d.IDAnimal;
)SQL";

void SQLManualCategorias(benchmark::State& state)
{
    correrCrudo(state, Manual);
}

// A column computed row by row (the abortions of each animal up to the projection date) over
// every animal: the row road and its writing back of the cells.
void GeneraTablaAbortos(benchmark::State& state)
{
    construir(state, QStringLiteral("vw_BancoAbortos"));
    // The cells that differ from the hand-written ones (run before this one).
    auto c = gBaseDatos->conexion();
    if (c->existeTabla(QStringLiteral("ManualAbortos")))
        state.counters["distintas"] = static_cast<double>(
            c->valorEscalar("SELECT count(*) FROM Personalizado p JOIN ManualAbortos m ON m.Animal = p.Animal "
                            "WHERE p.\"Número abortos\" IS NOT m.\"Número abortos\"")
                .toLong());
    ConexionFinca::cerrar();
}

const char* ManualAbortos = R"SQL(
DROP TABLE IF EXISTS ManualAbortos;
CREATE TABLE ManualAbortos AS
SELECT CAST(a.IDAnimal AS TEXT) AS Animal, coalesce(nullif(trim(a.Nombre), ''), '-') AS "ID Animal",
  coalesce(CAST(nullif((SELECT count(*) FROM Abortos ab WHERE ab.IDAnimal = a.IDAnimal
                        AND ab.Fecha < (SELECT datetime(date(Proyeccion), '+1 day') FROM FechasListados)), 0) AS TEXT), '-')
    AS "Número abortos"
FROM Animales a;
)SQL";

void SQLManualAbortos(benchmark::State& state)
{
    correrCrudo(state, ManualAbortos);
}

// The totals of the work table of every animal (built once, before the timing).
void TotalesAnimales(benchmark::State& state)
{
    prepararFinca();
    banco::abrirComoFinca();
    gPersonalizado().GeneraTabla(QStringLiteral("vw_BancoCategorias"));
    for (auto _ : state) {
        state.PauseTiming();
        gBaseDatos->conexion()->ejecutar(QStringLiteral("DELETE FROM Totales"));
        state.ResumeTiming();
        gPersonalizado().LlenarTotales(QString());
    }
    ConexionFinca::cerrar();
}

// The same kind of totals by hand, over the copy that the build left in the farm file: count,
// sum, mean, largest, smallest and distinct values of every column.
const char* TotalesManual = R"SQL(
DROP TABLE IF EXISTS TotalesManual;
CREATE TABLE TotalesManual AS
SELECT count(nullif(nullif(Animal, '-'), '0')) AS Animal,
       count(nullif(nullif(Categoria, '-'), '0')) AS Categoria, count(DISTINCT Categoria) AS CategoriaDistintas,
       count(nullif(nullif(Raza, '-'), '0')) AS Raza, count(DISTINCT Raza) AS RazaDistintas,
       count(nullif(nullif(Nacimiento, '-'), '0')) AS Nacimiento, min(nullif(Nacimiento, '-')) AS NacimientoMin,
       max(nullif(Nacimiento, '-')) AS NacimientoMax, avg(julianday(nullif(Nacimiento, '-'))) AS NacimientoMedia,
       count(nullif(nullif(ValorActual, '-'), '0')) AS ValorActual, sum(CAST(nullif(ValorActual, '-') AS REAL)) AS ValorSuma,
       avg(CAST(nullif(ValorActual, '-') AS REAL)) AS ValorMedia, max(CAST(nullif(ValorActual, '-') AS REAL)) AS ValorMax,
       min(CAST(nullif(ValorActual, '-') AS REAL)) AS ValorMin,
       count(nullif(nullif(Color, '-'), '0')) AS Color, count(DISTINCT Color) AS ColorDistintos
FROM Personalizado;
)SQL";

void SQLManualTotales(benchmark::State& state)
{
    correrCrudo(state, TotalesManual);
}

// How many cells of the build differ from the hand-written ones, column by column, and the
// totals' counts beside the hand counts.
void compararResultados()
{
    auto c = banco::conexion();
    std::printf("\nCells that differ between the build and the hand-written SQL:\n");
    for (const char* columna : Calculadas) {
        if (!c->existeTabla(QStringLiteral("Manual")))
            break;
        const QString n = "\"" + QString::fromUtf8(columna) + "\"";
        const auto r = c->valorEscalar("SELECT count(*) FROM Personalizado p JOIN Manual m ON m.Animal = p.Animal WHERE p." + n
                                       + " IS NOT m." + n);
        std::printf("  %-30s %lld\n", columna, static_cast<long long>(r.toLong()));
    }
    if (c->existeTabla(QStringLiteral("Totales")) && c->existeTabla(QStringLiteral("TotalesManual"))) {
        const auto r = c->consultar(
            "SELECT CAST(t.Categoria AS INTEGER) = m.Categoria, CAST(t.Raza AS INTEGER) = m.Raza, "
            "CAST(t.Nacimiento AS INTEGER) = m.Nacimiento, CAST(t.ValorActual AS INTEGER) = m.ValorActual, "
            "CAST(t.Color AS INTEGER) = m.Color FROM Totales t, TotalesManual m WHERE t.rowid = (SELECT min(rowid) FROM Totales)");
        if (!r.filas.empty()) {
            std::printf("Totals' counts equal to the hand counts (category, breed, birth, value, colour):");
            for (const auto& v : r.filas[0])
                std::printf(" %s", v.toLong() ? "yes" : "NO");
            std::printf("\n");
        }
    }
    c->cerrar();
}

BENCHMARK(GeneraTablaCategorias)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(SQLManualCategorias)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(SQLManualAbortos)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(GeneraTablaAbortos)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(TotalesAnimales)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(SQLManualTotales)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return banco::correr(argc, argv, [](const banco::InformeConTiempos& informe) {
        if (!banco::fincaPreparada())
            return;
        std::printf("Ratios to hand-written SQL (every animal):\n");
        informe.imprimirRazon("build with category and breeds", "GeneraTablaCategorias/iterations:2",
                              "SQLManualCategorias/iterations:2");
        informe.imprimirRazon("a column computed row by row", "GeneraTablaAbortos/iterations:2",
                              "SQLManualAbortos/iterations:2");
        informe.imprimirRazon("seven totals rows", "TotalesAnimales/iterations:2", "SQLManualTotales/iterations:2");
        compararResultados();
    });
}
