// The animals present in the main installation (and every installation below it) at a date,
// as the installations window lists them, beside a hand-written query doing the same with the
// raw SQLCipher calls, in one run. The farm file is made from the template and encrypted: a farm
// with 10 sheds of 10 pens of 5 cages, 100,000 animals and 1,000,000 stays, ten a head, chained
// day to day through the pens and cages; one animal in ten has left the farm. Both sides read
// each animal's id, name and entry day into the program's values. Runs on the file as the program
// leaves it (no statistics for the engine's planner) and again once analysed; prints the ratios.
#include "ApoyoBanco.h"
#include "data/ConexionFinca.h"
#include "data/IDataBase.h"
#include "data/basFactories.h"
#include "installations/ClavesInstalacion.h"
#include "installations/OcupantesInstalacion.h"
#include "installations/RegistroInstalaciones.h"
#include "installations/frmPotreros.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListView.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/fs/AppPaths.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int Animales = 100000;
constexpr int EstanciasPorAnimal = 10;
constexpr int Galpones = 10;
constexpr int CorralesPorGalpon = 10;
constexpr int JaulasPorCorral = 5;
const char* Clave = "clave-de-banco";
const QDate Dia(2021, 6, 1);

QString rutaFinca()
{
    return banco::carpeta().path() + "/instalaciones.fin";
}

int principal = 0;

void prepararFinca()
{
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    auto c = banco::fincaDePlantilla(rutaFinca(), HATORIS_PLANTILLA, Clave);
    c->ejecutarScript("BEGIN");
    c->ejecutar("INSERT INTO Potreros (Nombre, TipoInstalacion) VALUES ('Granja', 1)");
    principal = static_cast<int>(c->ultimoIdInsertado());
    std::vector<int> lugares;  // the pens and cages where animals stay
    for (int g = 0; g < Galpones; ++g) {
        c->ejecutar("INSERT INTO Potreros (Nombre, TipoInstalacion, IDPotreroPadre) VALUES (?, 2, ?)",
                    {QStringLiteral("Galpón %1").arg(g), principal});
        const int galpon = static_cast<int>(c->ultimoIdInsertado());
        for (int k = 0; k < CorralesPorGalpon; ++k) {
            c->ejecutar("INSERT INTO Potreros (Nombre, TipoInstalacion, IDPotreroPadre) VALUES (?, 3, ?)",
                        {QStringLiteral("Corral %1-%2").arg(g).arg(k), galpon});
            const int corral = static_cast<int>(c->ultimoIdInsertado());
            lugares.push_back(corral);
            for (int j = 0; j < JaulasPorCorral; ++j) {
                c->ejecutar("INSERT INTO Potreros (Nombre, TipoInstalacion, IDPotreroPadre) VALUES (?, 4, ?)",
                            {QStringLiteral("Jaula %1-%2-%3").arg(g).arg(k).arg(j), corral});
                lugares.push_back(static_cast<int>(c->ultimoIdInsertado()));
            }
        }
    }
    std::mt19937 azar(20240301);
    std::uniform_int_distribution<size_t> lugar(0, lugares.size() - 1);
    const QDate inicio(2020, 1, 1);
    for (int i = 0; i < Animales; ++i) {
        const int id = 1000 * (i + 1);
        c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Presente) VALUES (?,?,?,?)",
                    {id, QStringLiteral("Cerda %1").arg(i, 6, 10, QLatin1Char('0')), true, i % 10 != 0});
        // Ten stays of 30 to 59 days each, the first from a day of 2020; the last one stays open
        // unless the animal left.
        QDate entrada = inicio.addDays(i % 366);
        for (int e = 0; e < EstanciasPorAnimal; ++e) {
            const bool ultima = e == EstanciasPorAnimal - 1;
            const QDate salida = entrada.addDays(30 + (i + e) % 30);
            c->ejecutar("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada, FechaSalida) VALUES (?,?,?,?)",
                        {lugares[lugar(azar)], id, Fecha::crear(entrada),
                         ultima && i % 10 != 0 ? Variant::null() : Variant(Fecha::crear(salida))});
            entrada = salida;
        }
    }
    c->ejecutarScript("COMMIT");
    c->cerrar();
}

// The engine's statistics, as a farm file has them after a maintenance run that analyses it.
void analizar()
{
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    auto c = db::Conexion::abrir(rutaFinca(), Clave);
    c->ejecutarScript("ANALYZE");
    c->cerrar();
}

// --- Through the installations window's query and the data-access object ---------------------

void Presentes(benchmark::State& state)
{
    prepararFinca();
    gClaveBaseDatos = Clave;
    ConexionFinca::abrir(rutaFinca());
    int64_t filas = 0;
    for (auto _ : state) {
        int64_t suma = 0;
        filas = 0;
        auto bd = basFactories::ObtenerBaseDatos(1);
        const auto consulta = OcupantesInstalacion::consulta(false, principal, Dia, false);
        bd->OpenRecordset(consulta.sql, consulta.parametros);
        auto rs = bd->rs();
        const int colId = rs->indiceCampo(consulta.columnaId);
        const int colNombre = rs->indiceCampo("Nombre");
        const int colEntrada = rs->indiceCampo("FechaEntrada");
        for (; !rs->Eof(); rs->MoveNext()) {
            const int32_t id = rs->valor(colId).toInt32();
            const QString nombre = rs->valor(colNombre).toString();
            const QDate entrada = rs->valor(colEntrada).toDate().date();
            suma += ClavesInstalacion::ClaveOcupante(id, entrada).size() + nombre.size();
            ++filas;
        }
        bd->CloseRecordset();
        benchmark::DoNotOptimize(suma);
    }
    state.counters["animales"] = static_cast<double>(filas);
    ConexionFinca::cerrar();
}

// --- The same with a hand-written query and the raw calls ------------------------------------

void PresentesCrudo(benchmark::State& state)
{
    prepararFinca();
    sqlite3* db = banco::abrirCrudo(rutaFinca(), Clave);
    sqlite3_stmt* st = nullptr;
    // The installation and everything below it, then the stays that cover the day, read animal by
    // animal in the order of their names (the "+" keeps the engine from driving the query by the
    // installations, which is slower for a whole farm).
    sqlite3_prepare_v2(db,
                       "WITH RECURSIVE debajo(id) AS (SELECT ?1 UNION ALL SELECT p.IDPotrero FROM Potreros p "
                       "JOIN debajo d ON p.IDPotreroPadre = d.id) "
                       "SELECT s.IDAnimal, a.Nombre, s.FechaEntrada, s.FechaSalida FROM Pastoreo s "
                       "JOIN Animales a ON a.IDAnimal = s.IDAnimal "
                       "WHERE +s.IDPotrero IN debajo AND s.FechaEntrada < ?2 AND (s.FechaSalida IS NULL OR s.FechaSalida >= ?2) "
                       "ORDER BY a.Nombre",
                       -1, &st, nullptr);
    const QByteArray siguiente = Fecha::aTexto(Fecha::crear(Dia.addDays(1))).toUtf8();
    int64_t filas = 0;
    for (auto _ : state) {
        int64_t suma = 0;
        filas = 0;
        sqlite3_bind_int(st, 1, principal);
        sqlite3_bind_text(st, 2, siguiente.constData(), siguiente.size(), SQLITE_STATIC);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const int32_t id = sqlite3_column_int(st, 0);
            const QString nombre = banco::textoColumna(st, 1);
            const QDate entrada = banco::diaColumna(st, 2);
            suma += ClavesInstalacion::ClaveOcupante(id, entrada).size() + nombre.size();
            ++filas;
        }
        sqlite3_reset(st);
        benchmark::DoNotOptimize(suma);
    }
    state.counters["animales"] = static_cast<double>(filas);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

void PresentesAnalizada(benchmark::State& state)
{
    prepararFinca();
    analizar();
    Presentes(state);
}

void PresentesCrudoAnalizada(benchmark::State& state)
{
    prepararFinca();
    analizar();
    PresentesCrudo(state);
}

// For the record, the window's whole load of that list: the list's items, the count line and the
// work table of the ids listed, written as one action. No raw counterpart.
void VentanaCompleta(benchmark::State& state)
{
    prepararFinca();
    gClaveBaseDatos = Clave;
    ConexionFinca::abrir(rutaFinca());
    instalaciones::registrarFabricas();
    // The window reads the portal address from the template of the program folder.
    QFile::copy(QStringLiteral(HATORIS_PLANTILLA), banco::carpeta().path() + "/pFinca.bkp");
    {
        frmPotreros ventana;
        ventana.setAttribute(Qt::WA_DeleteOnClose, false);
        ventana.Form_Load();
        ventana.dtFecha->setValue(Variant(Fecha::crear(Dia)));
        for (auto _ : state)
            ventana.CargarAnimales(principal);
        state.counters["animales"] = ventana.lvwAnimales->Count();
    }
    ConexionFinca::cerrar();
}

// In this order: the farm file without statistics first, then analysed.
BENCHMARK(Presentes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PresentesCrudo)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PresentesAnalizada)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PresentesCrudoAnalizada)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(VentanaCompleta)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    dialogs::Guion::activar(true);
    fs::AppPaths::establecerCarpetaPrograma(banco::carpeta().path());
    benchmark::Initialize(&argc, argv);
    banco::InformeConTiempos informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("\nRatio of the installations window's list to the raw SQLCipher calls (animals present in the main "
                "installation, 100,000 animals, 1,000,000 stays):\n");
    informe.imprimirRazon("Presentes (sin estadísticas)", "Presentes/iterations:5", "PresentesCrudo/iterations:5");
    informe.imprimirRazon("Presentes (analizada)", "PresentesAnalizada/iterations:5", "PresentesCrudoAnalizada/iterations:5");
    return 0;
}
