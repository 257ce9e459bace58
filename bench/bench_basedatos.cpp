// Reading and writing through IDataBase beside the same work done with the raw SQLCipher calls,
// in one run, on the farm's own tables: the animals, their stays and their weighings read whole
// into the program's values, and 100,000 new weighings of the farm's animals written one by one
// into its weighings table (with its index and the defaults of its stamps and GUID); the rows
// written are taken out again after each round. Prints the ratio of our layer to the raw calls.
#include "ApoyoBanco.h"
#include "FincaBanco.h"
#include "data/CDatabaseDAO.h"
#include "data/ConexionFinca.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int FilasEscritura = 100000;

// A table read whole: its columns, each with the kind of value the program reads from it
// ('e' whole number, 'r' real, 't' text, 'f' date, 'l' yes/no). Any of them may be null.
struct Lectura {
    const char* tabla;
    std::vector<std::pair<const char*, char>> columnas;

    std::string sql() const
    {
        std::string s = "SELECT ";
        for (size_t i = 0; i < columnas.size(); ++i)
            s += (i ? ", " : "") + std::string(columnas[i].first);
        return s + " FROM " + tabla;
    }
};

const std::vector<Lectura> Lecturas = {
    {"Animales",
     {{"IDAnimal", 'e'}, {"Nombre", 't'}, {"Sexo", 'l'}, {"Nacimiento", 'f'}, {"FechaIngresoGranja", 'f'}, {"IDMadre", 'e'},
      {"Presente", 'l'}, {"Fechadesalida", 'f'}}},
    {"Pastoreo", {{"IDPotrero", 'e'}, {"IDAnimal", 'e'}, {"FechaEntrada", 'f'}, {"FechaSalida", 'f'}}},
    {"Pesajes", {{"IDAnimal", 'e'}, {"Fecha", 'f'}, {"Peso", 'r'}, {"Edad", 'r'}}},
};

void LecturaIDataBase(benchmark::State& state, const Lectura& l)
{
    banco::abrirComoFinca();
    const QString sql = QString::fromStdString(l.sql());
    int64_t filas = 0;
    for (auto _ : state) {
        CDatabaseDAO base;
        base.OpenRecordset(sql);
        double suma = 0;
        filas = 0;
        while (!base.Eof()) {
            for (const auto& [columna, tipo] : l.columnas) {
                const Variant v = base.valor(columna);
                if (v.sinValor())
                    continue;
                switch (tipo) {
                case 'e': suma += static_cast<double>(v.toLong()); break;
                case 'r': suma += v.toDouble(); break;
                case 't': suma += v.toString().size(); break;
                case 'f': suma += v.toDate().date().day(); break;
                case 'l': suma += v.toBool() ? 1 : 0; break;
                }
            }
            ++filas;
            base.MoveNext();
        }
        base.CloseRecordset();
        benchmark::DoNotOptimize(suma);
    }
    state.counters["filas"] = static_cast<double>(filas);
    ConexionFinca::cerrar();
}

void LecturaCruda(benchmark::State& state, const Lectura& l)
{
    sqlite3* db = banco::conexionCruda();
    int64_t filas = 0;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, l.sql().c_str(), -1, &st, nullptr);
        double suma = 0;
        filas = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < static_cast<int>(l.columnas.size()); ++c) {
                if (sqlite3_column_type(st, c) == SQLITE_NULL)
                    continue;
                switch (l.columnas[static_cast<size_t>(c)].second) {
                case 'e': suma += static_cast<double>(sqlite3_column_int64(st, c)); break;
                case 'r': suma += sqlite3_column_double(st, c); break;
                case 't': suma += banco::textoColumna(st, c).size(); break;
                case 'f': {
                    int y = 0, m = 0, d = 0, h = 0, mi = 0, se = 0;
                    std::sscanf(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), "%d-%d-%d %d:%d:%d", &y, &m, &d, &h,
                                &mi, &se);
                    suma += QDateTime(QDate(y, m, d), QTime(h, mi, se), Qt::UTC).date().day();
                    break;
                }
                case 'l': suma += sqlite3_column_int(st, c) != 0 ? 1 : 0; break;
                }
            }
            ++filas;
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(suma);
    }
    state.counters["filas"] = static_cast<double>(filas);
    sqlite3_close(db);
}

// --- Writing ------------------------------------------------------------------------------

const char* InsertarPesaje = "INSERT INTO Pesajes (IDAnimal, Fecha, Peso, Edad) VALUES (?,?,?,?)";

// The farm's animals (not the semen straws) that the new weighings weigh, and the last
// weighing before the writing: what comes after it is taken out after each round.
struct Pesajes {
    std::vector<int32_t> animales;
    int64_t ultimo = 0;
};

const Pesajes& pesajes()
{
    static const Pesajes p = [] {
        Pesajes r;
        auto c = banco::conexion();
        for (const auto& fila : c->consultar("SELECT IDAnimal FROM Animales WHERE EsPajilla = 0 ORDER BY IDAnimal").filas)
            r.animales.push_back(fila[0].toInt32());
        r.ultimo = c->valorEscalar("SELECT coalesce(max(IDPesaje), 0) FROM Pesajes").toLong();
        c->cerrar();
        if (r.animales.empty()) {
            std::fprintf(stderr, "La finca no tiene animales que pesar\n");
            std::exit(1);
        }
        return r;
    }();
    return p;
}

// The weighing of row i: an animal of the farm, a day of 2024, a weight and an age.
int32_t animalPesado(int i) { return pesajes().animales[static_cast<size_t>(i) % pesajes().animales.size()]; }
QDate diaPesaje(int i) { return QDate(2024, 1, 1).addDays(i % 366); }
double peso(int i) { return 80.5 + i % 70; }
double edad(int i) { return 150.0 + i % 400; }

void quitarEscritas()
{
    auto c = banco::conexion();
    c->ejecutar("DELETE FROM Pesajes WHERE IDPesaje > ?", {pesajes().ultimo});
    c->ejecutarScript("PRAGMA wal_checkpoint(TRUNCATE)");
    c->cerrar();
}

void EscrituraIDataBase(benchmark::State& state)
{
    pesajes();
    for (auto _ : state) {
        state.PauseTiming();
        banco::abrirComoFinca();
        state.ResumeTiming();
        CDatabaseDAO base;
        for (int i = 0; i < FilasEscritura; ++i)
            base.Execute(InsertarPesaje, {animalPesado(i), Fecha::crear(diaPesaje(i)), peso(i), edad(i)});
        state.PauseTiming();
        ConexionFinca::cerrar();
        quitarEscritas();
        state.ResumeTiming();
    }
}

void EscrituraCruda(benchmark::State& state)
{
    pesajes();
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = banco::conexionCruda();
        state.ResumeTiming();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, InsertarPesaje, -1, &st, nullptr);
        for (int i = 0; i < FilasEscritura; ++i) {
            sqlite3_bind_int64(st, 1, animalPesado(i));
            const QByteArray f = QDateTime(diaPesaje(i), QTime(0, 0), Qt::UTC).toString("yyyy-MM-dd HH:mm:ss").toUtf8();
            sqlite3_bind_text(st, 2, f.constData(), f.size(), SQLITE_TRANSIENT);
            sqlite3_bind_double(st, 3, peso(i));
            sqlite3_bind_double(st, 4, edad(i));
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        state.PauseTiming();
        sqlite3_close(db);
        quitarEscritas();
        state.ResumeTiming();
    }
}

std::string nombre(const char* lado, const Lectura& l)
{
    return std::string(lado) + "/" + l.tabla;
}

void registrar()
{
    for (const Lectura& l : Lecturas) {
        benchmark::RegisterBenchmark(nombre("LecturaIDataBase", l).c_str(), [&l](benchmark::State& s) { LecturaIDataBase(s, l); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark(nombre("LecturaCruda", l).c_str(), [&l](benchmark::State& s) { LecturaCruda(s, l); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    benchmark::RegisterBenchmark("EscrituraIDataBase", EscrituraIDataBase)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RegisterBenchmark("EscrituraCruda", EscrituraCruda)->Unit(benchmark::kMillisecond)->Iterations(2);
}

} // namespace

int main(int argc, char** argv)
{
    registrar();
    return banco::correr(argc, argv, [](const banco::InformeConTiempos& informe) {
        std::printf("Ratio of IDataBase to the raw SQLCipher calls:\n");
        for (const Lectura& l : Lecturas)
            informe.imprimirRazon(std::string("Lectura ") + l.tabla, nombre("LecturaIDataBase", l) + "/iterations:5",
                                  nombre("LecturaCruda", l) + "/iterations:5");
        informe.imprimirRazon("Escritura (100,000 pesajes)", "EscrituraIDataBase/iterations:2", "EscrituraCruda/iterations:2");
    });
}
