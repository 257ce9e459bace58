// The animals present in the farm's main installation (and every installation below it) at a
// date, as the installations window lists them, beside a hand-written query doing the same with
// the raw SQLCipher calls, in one run, on the farm's stays. Two dates: the last day an animal
// moved (the herd of the farm's last day) and the middle of the farm's moves, from the first
// stay that ended (a day whose stays have mostly ended since). Both sides read each animal's id, name and entry day into the
// program's values. Runs on the file without statistics for the engine's planner (the
// benchmark's copy has any taken out) and again once analysed; prints the ratios.
#include "ApoyoBanco.h"
#include "FincaBanco.h"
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
#include "platform/db/Conexion.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

namespace {

// The main installation (the first one at the top of the tree) and the two dates.
struct Consultada {
    int principal = 0;
    QString nombre;
    QDate ultimo, medio;
};

const Consultada& consultada()
{
    static const Consultada c = [] {
        Consultada r;
        auto c = banco::conexion();
        const auto fila = c->consultar("SELECT IDPotrero, Nombre FROM Potreros WHERE IDPotreroPadre IS NULL "
                                       "ORDER BY IDPotrero LIMIT 1");
        const auto dias = c->consultar("SELECT min(FechaSalida), max(FechaEntrada) FROM Pastoreo");
        if (fila.filas.empty() || dias.filas.empty() || dias.filas[0][0].sinValor()) {
            std::fprintf(stderr, "La finca no tiene instalaciones con estancias\n");
            std::exit(1);
        }
        r.principal = fila.filas[0][0].toInt32();
        r.nombre = fila.filas[0][1].toString();
        const QDate desde = dias.filas[0][0].toDate().date();
        r.ultimo = dias.filas[0][1].toDate().date();
        r.medio = desde.addDays(desde.daysTo(r.ultimo) / 2);
        // Without statistics first, whatever the file came with.
        if (c->valorEscalar("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_stat1'").toLong() > 0)
            c->ejecutarScript("DELETE FROM sqlite_stat1");
        c->cerrar();
        return r;
    }();
    return c;
}

QDate dia(bool ultimo)
{
    return ultimo ? consultada().ultimo : consultada().medio;
}

// The engine's statistics, as a farm file has them after a maintenance run that analyses it.
void analizar()
{
    consultada();
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    auto c = banco::conexion();
    c->ejecutarScript("ANALYZE");
    c->cerrar();
}

// --- Through the installations window's query and the data-access object ---------------------

void Presentes(benchmark::State& state, bool ultimo)
{
    const Consultada& c = consultada();
    banco::abrirComoFinca();
    int64_t filas = 0;
    for (auto _ : state) {
        int64_t suma = 0;
        filas = 0;
        auto bd = basFactories::ObtenerBaseDatos(1);
        const auto consulta = OcupantesInstalacion::consulta(false, c.principal, dia(ultimo), false);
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

void PresentesCrudo(benchmark::State& state, bool ultimo)
{
    const Consultada& c = consultada();
    sqlite3* db = banco::conexionCruda();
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
    const QByteArray siguiente = Fecha::aTexto(Fecha::crear(dia(ultimo).addDays(1))).toUtf8();
    int64_t filas = 0;
    for (auto _ : state) {
        int64_t suma = 0;
        filas = 0;
        sqlite3_bind_int(st, 1, c.principal);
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

// For the record, the window's whole load of that list on the last day: the list's items, the
// count line and the work table of the ids listed, written as one action. No raw counterpart.
void VentanaCompleta(benchmark::State& state)
{
    const Consultada& c = consultada();
    banco::abrirComoFinca();
    instalaciones::registrarFabricas();
    // The window reads the portal address from the template of the program folder.
    QFile::copy(QStringLiteral(HATORIS_PLANTILLA), banco::carpeta().path() + "/pFinca.bkp");
    {
        frmPotreros ventana;
        ventana.setAttribute(Qt::WA_DeleteOnClose, false);
        ventana.Form_Load();
        ventana.dtFecha->setValue(Variant(Fecha::crear(c.ultimo)));
        for (auto _ : state)
            ventana.CargarAnimales(c.principal);
        state.counters["animales"] = ventana.lvwAnimales->Count();
    }
    ConexionFinca::cerrar();
}

std::string nombre(const char* lado, bool analizada, bool ultimo)
{
    return std::string(lado) + (analizada ? "Analizada" : "") + (ultimo ? "/UltimoDia" : "/DiaMedio");
}

// In this order: the farm file without statistics first, then analysed.
void registrar()
{
    for (const bool analizada : {false, true})
        for (const bool ultimo : {true, false}) {
            benchmark::RegisterBenchmark(nombre("Presentes", analizada, ultimo).c_str(), [=](benchmark::State& s) {
                if (analizada)
                    analizar();
                Presentes(s, ultimo);
            })->Unit(benchmark::kMillisecond)->Iterations(5);
            benchmark::RegisterBenchmark(nombre("PresentesCrudo", analizada, ultimo).c_str(), [=](benchmark::State& s) {
                if (analizada)
                    analizar();
                PresentesCrudo(s, ultimo);
            })->Unit(benchmark::kMillisecond)->Iterations(5);
        }
    benchmark::RegisterBenchmark("VentanaCompleta", VentanaCompleta)->Unit(benchmark::kMillisecond)->Iterations(3);
}

} // namespace

int main(int argc, char** argv)
{
    registrar();
    return banco::correr(argc, argv, [](const banco::InformeConTiempos& informe) {
        if (!banco::fincaPreparada())
            return;
        const Consultada& c = consultada();
        std::printf("Ratio of the installations window's list to the raw SQLCipher calls (animals present in %s and "
                    "below it; last day %s, middle day %s):\n",
                    qPrintable(c.nombre), qPrintable(c.ultimo.toString(Qt::ISODate)), qPrintable(c.medio.toString(Qt::ISODate)));
        for (const bool analizada : {false, true})
            for (const bool ultimo : {true, false})
                informe.imprimirRazon(std::string("Presentes, ") + (ultimo ? "último día" : "día medio")
                                          + (analizada ? " (analizada)" : " (sin estadísticas)"),
                                      nombre("Presentes", analizada, ultimo) + "/iterations:5",
                                      nombre("PresentesCrudo", analizada, ultimo) + "/iterations:5");
    });
}
