// Work tables built by the work-table engine on an encrypted farm file of 100,000 animals made
// from the template, beside the same rows copied by one hand-written INSERT ... SELECT into a
// text table with the raw SQLCipher calls, in one run: the relative-value listing view of the
// template (the sows, with the columns its calculation pass fills), and a listing-shaped view
// of every animal with stored columns only (the copy itself, display forms included). The
// engine's build also makes the typed totals table and runs the calculation pass. Prints the
// ratios.
#include "ApoyoBanco.h"
#include "data/ConexionFinca.h"
#include "listings/personalizado/CPersonalizado.h"
#include "platform/core/Fecha.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int Animales = 100000;
const char* Clave = "clave-de-banco";

QString rutaFinca()
{
    return banco::carpeta().path() + "/personalizado.fin";
}

// Two of every three animals are sows with two farrowings each; parents are earlier animals.
void prepararFinca()
{
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    auto c = banco::fincaDePlantilla(rutaFinca(), HATORIS_PLANTILLA, Clave);
    c->ejecutarScript("BEGIN");
    c->ejecutar("UPDATE FechasListados SET Inicial = ?, Final = ?, Proyeccion = ?",
                {Fecha::crear(2023, 1, 1), Fecha::crear(2023, 12, 31), Fecha::crear(2023, 12, 31)});
    for (int i = 0; i < Animales; ++i) {
        const int id = i + 1;
        const bool hembra = i % 3 != 0;
        const QDateTime nacimiento = Fecha::crear(QDate(2018, 1, 1).addDays(i % 1500));
        c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, IDPadre, IDMadre, Presente) "
                    "VALUES (?,?,?,?,?,?,?)",
                    {id, QStringLiteral("Cerda %1").arg(i, 6, 10, QLatin1Char('0')), hembra, nacimiento,
                     i > 10 ? 1 + (i * 7) % 10 * 3 : -1, i > 10 ? 2 + (i * 11) % 10 * 3 : -1, i % 20 != 0});
        if (!hembra)
            continue;
        c->ejecutar("INSERT INTO Partos (IDAnimal, IDParto) VALUES (?, 0)", {id});
        for (int parto = 1; parto <= 2; ++parto)
            c->ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (?,?,?)",
                        {id, parto, Fecha::crear(nacimiento.date().addDays(365 + 150 * parto))});
    }
    c->ejecutar("CREATE VIEW vw_BancoAnimales AS SELECT CAST(a.IDAnimal AS TEXT) AS Animal, a.Nombre AS \"ID Animal\", "
                "m.Nombre AS Madre, p.Nombre AS Padre, a.Sexo AS Sexo, a.Nacimiento AS Nacimiento, a.Color AS Color, "
                "a.Presente AS Presente, a.Comentarios AS Comentarios FROM Animales a "
                "LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre");
    c->ejecutarScript("COMMIT");
    c->cerrar();
}

void construir(benchmark::State& state, const char* vista)
{
    prepararFinca();
    gClaveBaseDatos = Clave;
    ConexionFinca::abrir(rutaFinca());
    for (auto _ : state)
        gPersonalizado().GeneraTabla(QString::fromLatin1(vista));
    state.counters["filas"] =
        static_cast<double>(gBaseDatos->conexion()->valorEscalar("SELECT count(*) FROM Personalizado").toLong());
    ConexionFinca::cerrar();
}

void copiar(benchmark::State& state, const char* columnas, const char* vista)
{
    prepararFinca();
    sqlite3* db = banco::abrirCrudo(rutaFinca(), Clave);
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
    // The engine's error handler may show windows; nothing is shown.
    return banco::correrConVentanas(argc, argv, [](const banco::InformeConTiempos& informe) {
        std::printf("\nRatio of the work-table build to one hand-written INSERT ... SELECT (farm of 100,000 animals):\n");
        informe.imprimirRazon("vw_ListValRelativoVacas (sows)", "GeneraTablaCerdas/iterations:5",
                              "CopiaCrudaCerdas/iterations:5");
        informe.imprimirRazon("every animal, stored columns", "GeneraTablaAnimales/iterations:5",
                              "CopiaCrudaAnimales/iterations:5");
    });
}
