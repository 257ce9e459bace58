// The calculation pass over a work table of every present female of the benchmarks' farm (the
// reference farm by default, see FincaBanco.h) with calculated
// columns of the adult-sows listing: breed, mean farrowing interval, open days, abortions, state
// letter, expected farrowing, body condition and the boar of her last service after farrowing.
// Beside it, hand-written SQL computes the same columns over the same file with the raw
// SQLCipher calls, in the same run; the two results are compared before the ratio is printed.
#include "ApoyoBanco.h"
#include "FincaBanco.h"
#include "data/CParametrosVarios.h"
#include "data/ConexionFinca.h"
#include "listings/CFechasListados.h"
#include "listings/personalizado/CPersonalizado.h"
#include "platform/db/Conexion.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const char* const Columnas[] = {"Raza",          "Interparto promedio", "DiasAbiertos",
                                "Número abortos", "VSP",                 "PartoEsperado",
                                "CondicionCorporal", "Servicio Posparto Semental"};

// The listing period: the year up to the farm's last farrowing.
void prepararFinca()
{
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    auto c = banco::conexion();
    c->ejecutar("UPDATE FechasListados SET Inicial = (SELECT datetime(max(Fecha), '-1 year', '+1 day') FROM Partos), "
                "Final = (SELECT max(Fecha) FROM Partos), Proyeccion = (SELECT max(Fecha) FROM Partos)");
    c->cerrar();
}

// The work table: every present female with the calculated columns holding the placeholder.
QString tablaDeTrabajo()
{
    QString sql = "DROP TABLE IF EXISTS Personalizado; CREATE TABLE Personalizado AS SELECT CAST(IDAnimal AS TEXT) AS Animal, "
                  "Nombre AS \"ID Animal\"";
    for (const char* c : Columnas)
        sql += QString(", CAST('Calculado' AS TEXT) AS \"%1\"").arg(QString::fromUtf8(c));
    return sql + " FROM Animales WHERE Sexo <> 0 AND Presente <> 0 ORDER BY IDAnimal;";
}

void PasadaDeCalculo(benchmark::State& state)
{
    prepararFinca();
    banco::abrirComoFinca();
    for (auto _ : state) {
        state.PauseTiming();
        gBaseDatos->conexion()->ejecutarScript(tablaDeTrabajo());
        state.ResumeTiming();
        gPersonalizado().Calcular(QStringLiteral("Personalizado"));
    }
    state.counters["filas"] =
        static_cast<double>(gBaseDatos->conexion()->valorEscalar("SELECT count(*) FROM Personalizado").toLong());
    ConexionFinca::cerrar();
}

// The same columns by hand, as one statement over the farm tables and the stored queries.
const char* Manual = R"SQL(
DROP TABLE IF EXISTS Manual;
CREATE TABLE Manual AS
WITH fl AS (SELECT date(Proyeccion) AS p, datetime(Proyeccion, '+1 day') AS p1 FROM FechasListados),
h AS (SELECT a.IDAnimal AS id, a.Nombre AS nombre,
             (SELECT max(x.Fecha) FROM Partos x WHERE x.IDAnimal = a.IDAnimal AND x.Fecha < (SELECT p FROM fl)) AS parto,
             (SELECT c.FechaConcepcion FROM sb_FechaConcepcion c WHERE c.IDAnimal = a.IDAnimal) AS concepcion,
             (SELECT u.FechaUltimoParto FROM sb_UltimoParto u WHERE u.IDAnimal = a.IDAnimal) AS ultimo
      FROM Animales a WHERE a.Sexo <> 0 AND a.Presente <> 0)
SELECT CAST(h.id AS TEXT) AS Animal, h.nombre AS "ID Animal",
  coalesce((SELECT trim(
     CASE WHEN r.Num1 > 0 AND r.Den1 > 0 AND r1.NombreCorto IS NOT NULL THEN CAST(round(100.0 * r.Num1 / r.Den1) AS INTEGER) || '% ' || r1.NombreCorto ELSE '' END ||
     CASE WHEN r.Num2 > 0 AND r.Den2 > 0 AND r2.NombreCorto IS NOT NULL THEN ' ' || CAST(round(100.0 * r.Num2 / r.Den2) AS INTEGER) || '% ' || r2.NombreCorto ELSE '' END ||
     CASE WHEN r.Num3 > 0 AND r.Den3 > 0 AND r3.NombreCorto IS NOT NULL THEN ' ' || CAST(round(100.0 * r.Num3 / r.Den3) AS INTEGER) || '% ' || r3.NombreCorto ELSE '' END ||
     CASE WHEN r.Num4 > 0 AND r.Den4 > 0 AND r4.NombreCorto IS NOT NULL THEN ' ' || CAST(round(100.0 * r.Num4 / r.Den4) AS INTEGER) || '% ' || r4.NombreCorto ELSE '' END)
   FROM RazaAnimales r LEFT JOIN Razas r1 ON r1.IDRaza = r.IDRaza1 LEFT JOIN Razas r2 ON r2.IDRaza = r.IDRaza2
   LEFT JOIN Razas r3 ON r3.IDRaza = r.IDRaza3 LEFT JOIN Razas r4 ON r4.IDRaza = r.IDRaza4 WHERE r.IDAnimal = h.id), '-') AS Raza,
  CASE WHEN h.ultimo IS NULL OR (SELECT count(*) FROM Partos x WHERE x.IDAnimal = h.id AND x.Fecha < date(h.ultimo)) < 2 THEN '-'
       ELSE CAST(CAST((julianday(date(h.ultimo)) - julianday(date((SELECT min(x.Fecha) FROM Partos x WHERE x.IDAnimal = h.id AND x.Fecha < date(h.ultimo)))))
                      / (SELECT count(*) FROM Partos x WHERE x.IDAnimal = h.id AND x.Fecha < date(h.ultimo)) + 0.5 AS INTEGER) AS TEXT) END
       AS "Interparto promedio",
  CASE WHEN h.parto IS NULL THEN
         CASE WHEN (SELECT f.FechaApta FROM sb_FechaApta f WHERE f.IDAnimal = h.id) IS NULL THEN '-'
              WHEN julianday(coalesce(date(h.concepcion), (SELECT p FROM fl))) - julianday(date((SELECT f.FechaApta FROM sb_FechaApta f WHERE f.IDAnimal = h.id))) < 0 THEN '-'
              ELSE CAST(CAST(julianday(coalesce(date(h.concepcion), (SELECT p FROM fl))) - julianday(date((SELECT f.FechaApta FROM sb_FechaApta f WHERE f.IDAnimal = h.id))) AS INTEGER) AS TEXT) END
       ELSE CAST(CAST(julianday(coalesce(date(h.concepcion), (SELECT p FROM fl))) - julianday(date(h.ultimo)) AS INTEGER) AS TEXT) END AS DiasAbiertos,
  CASE WHEN (SELECT count(*) FROM Abortos ab WHERE ab.IDAnimal = h.id AND ab.Fecha < (SELECT p1 FROM fl)) = 0 THEN '-'
       ELSE CAST((SELECT count(*) FROM Abortos ab WHERE ab.IDAnimal = h.id AND ab.Fecha < (SELECT p1 FROM fl)) AS TEXT) END AS "Número abortos",
  CASE WHEN h.parto IS NOT NULL THEN
         CASE WHEN h.concepcion IS NOT NULL THEN 'P'
              WHEN EXISTS (SELECT 1 FROM CaloresServicios s WHERE s.IDAnimal = h.id AND s.EsServicio <> 0 AND s.Fecha >= date(h.parto) AND s.Fecha < (SELECT p1 FROM fl)) THEN 'S' ELSE 'V' END
       WHEN (SELECT pa.FechaPartoEsperado FROM Palpaciones pa WHERE pa.IDAnimal = h.id AND pa.Fecha < (SELECT p1 FROM fl) ORDER BY pa.FechaPartoEsperado DESC LIMIT 1) IS NOT NULL THEN 'P'
       WHEN EXISTS (SELECT 1 FROM CaloresServicios s WHERE s.IDAnimal = h.id AND s.EsServicio <> 0 AND s.Fecha < (SELECT p1 FROM fl)) THEN 'S' ELSE 'V' END AS VSP,
  CASE WHEN h.concepcion IS NULL THEN '-'
       ELSE replace(date(h.concepcion, '+' || (SELECT v.Valor FROM ParametrosVarios v WHERE v.Nombre = 'DiasGestacion' LIMIT 1) || ' days'), '-', '/') END AS PartoEsperado,
  coalesce((SELECT CASE WHEN cc.Condicion IS NULL OR cc.Condicion = 0 THEN '-' WHEN cc.Condicion = CAST(cc.Condicion AS INTEGER) THEN CAST(CAST(cc.Condicion AS INTEGER) AS TEXT)
                 ELSE CAST(cc.Condicion AS TEXT) END FROM CondicionCorporal cc
            WHERE cc.IDAnimal = h.id AND cc.Fecha < (SELECT p1 FROM fl)
              AND cc.Fecha >= coalesce((SELECT max(x.Fecha) FROM Partos x WHERE x.IDAnimal = h.id AND x.IDParto > 0 AND x.Fecha < (SELECT p1 FROM fl)), '')
            ORDER BY cc.Fecha DESC LIMIT 1), '-') AS CondicionCorporal,
  CASE WHEN h.parto IS NULL THEN '-' ELSE coalesce((SELECT nullif(t.Nombre, '') FROM CaloresServicios s JOIN Animales t ON t.IDAnimal = s.IDToro
        WHERE s.IDAnimal = h.id AND s.Fecha = (SELECT max(s2.Fecha) FROM CaloresServicios s2 WHERE s2.IDAnimal = h.id AND s2.EsServicio <> 0
                                              AND s2.Fecha >= date(h.parto) AND s2.Fecha < (SELECT p1 FROM fl)) LIMIT 1), '-') END
       AS "Servicio Posparto Semental"
FROM h ORDER BY h.id;
)SQL";

void SQLManual(benchmark::State& state)
{
    prepararFinca();
    sqlite3* db = banco::conexionCruda();
    for (auto _ : state)
        if (sqlite3_exec(db, Manual, nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_close(db);
}

// How many cells of the pass differ from the hand-written ones, column by column.
void compararResultados()
{
    auto c = banco::conexion();
    std::printf("\nCells that differ between the pass and the hand-written SQL:\n");
    for (const char* columna : Columnas) {
        const QString n = "\"" + QString::fromUtf8(columna) + "\"";
        const auto r = c->valorEscalar("SELECT count(*) FROM Personalizado p JOIN Manual m ON m.Animal = p.Animal WHERE p." + n
                                       + " IS NOT m." + n);
        std::printf("  %-30s %lld\n", columna, static_cast<long long>(r.toLong()));
    }
    c->cerrar();
}

BENCHMARK(PasadaDeCalculo)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(SQLManual)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return banco::correr(argc, argv, [](const banco::InformeConTiempos& informe) {
        if (!banco::fincaPreparada())
            return;
        std::printf("Ratio of the calculation pass to hand-written SQL (present females):\n");
        informe.imprimirRazon("calculated columns", "PasadaDeCalculo/iterations:2", "SQLManual/iterations:2");
        compararResultados();
    });
}
