// Work tables built by the work-table engine on the benchmarks' farm (see FincaBanco.h), beside
// the same rows copied by one hand-written INSERT ... SELECT into a text table with the raw
// SQLCipher calls, in one run: the relative-value listing view of the template (the sows; the
// engine also fills its calculated columns, which the raw copy leaves as they come, so that
// ratio is the price of the calculation, measured against hand SQL in
// bench_columnas_calculadas), and a listing-shaped view of every animal with stored columns
// only (the copy itself, display forms included). The engine's build also makes the typed
// totals table. Prints the ratios.
#include "ApoyoBanco.h"
#include "FincaBanco.h"
#include "data/ConexionFinca.h"
#include "listings/personalizado/CPersonalizado.h"
#include "platform/db/Conexion.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// The listing period: the year up to the farm's last farrowing. Then a listing-shaped view of
// every animal with stored columns only.
void prepararFinca()
{
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    auto c = banco::conexion();
    c->ejecutar("UPDATE FechasListados SET Inicial = (SELECT datetime(max(Fecha), '-1 year', '+1 day') FROM Partos), "
                "Final = (SELECT max(Fecha) FROM Partos), Proyeccion = (SELECT max(Fecha) FROM Partos)");
    c->ejecutar("CREATE VIEW vw_BancoAnimales AS SELECT CAST(a.IDAnimal AS TEXT) AS Animal, a.Nombre AS \"ID Animal\", "
                "m.Nombre AS Madre, p.Nombre AS Padre, a.Sexo AS Sexo, a.Nacimiento AS Nacimiento, a.Color AS Color, "
                "a.Presente AS Presente, a.Comentarios AS Comentarios FROM Animales a "
                "LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre");
    c->cerrar();
}

void construir(benchmark::State& state, const char* vista)
{
    prepararFinca();
    banco::abrirComoFinca();
    for (auto _ : state)
        gPersonalizado().GeneraTabla(QString::fromLatin1(vista));
    state.counters["filas"] =
        static_cast<double>(gBaseDatos->conexion()->valorEscalar("SELECT count(*) FROM Personalizado").toLong());
    ConexionFinca::cerrar();
}

void copiar(benchmark::State& state, const char* columnas, const char* vista)
{
    prepararFinca();
    sqlite3* db = banco::conexionCruda();
    const std::string sql = std::string("DROP TABLE IF EXISTS Copia; CREATE TABLE Copia (") + columnas
                            + "); INSERT INTO Copia SELECT * FROM " + vista + ";";
    for (auto _ : state)
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_close(db);
}

void GeneraTablaCerdas(benchmark::State& s)
{
    construir(s, "vw_ListValRelativoVacas");
}
void CopiaCrudaCerdas(benchmark::State& s)
{
    copiar(s,
           "Animal TEXT, \"ID Animal\" TEXT, Madre TEXT, Padre TEXT, Raza TEXT, Edad TEXT, \"Núm. Últ. Parto\" TEXT,"
           " NumLactEval TEXT, \"PartoVacaAño\" TEXT, PesoAjustadoCamadas TEXT, \"KgsCerdaAño\" TEXT, MargenCarne TEXT,"
           " MargenVaca TEXT, ValorRelativoVaca TEXT",
           "vw_ListValRelativoVacas");
}
void GeneraTablaAnimales(benchmark::State& s)
{
    construir(s, "vw_BancoAnimales");
}
void CopiaCrudaAnimales(benchmark::State& s)
{
    copiar(s,
           "Animal TEXT, \"ID Animal\" TEXT, Madre TEXT, Padre TEXT, Sexo TEXT, Nacimiento TEXT, Color TEXT, Presente TEXT,"
           " Comentarios TEXT",
           "vw_BancoAnimales");
}

BENCHMARK(GeneraTablaCerdas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CopiaCrudaCerdas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(GeneraTablaAnimales)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CopiaCrudaAnimales)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return banco::correr(argc, argv, [](const banco::InformeConTiempos& informe) {
        if (!banco::fincaPreparada())
            return;
        std::printf("Ratio of the work-table build to one hand-written INSERT ... SELECT:\n");
        informe.imprimirRazon("sows, with their calculated columns", "GeneraTablaCerdas/iterations:5",
                              "CopiaCrudaCerdas/iterations:5");
        informe.imprimirRazon("every animal, stored columns", "GeneraTablaAnimales/iterations:5",
                              "CopiaCrudaAnimales/iterations:5");
    });
}
