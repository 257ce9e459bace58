// Reading and writing through IDataBase beside the same work done with the raw SQLCipher
// calls, on an encrypted farm file, in one run. Prints the ratio of our layer to the raw calls.
#include "ApoyoBanco.h"
#include "data/CDatabaseDAO.h"
#include "data/ConexionFinca.h"
#include "platform/dialogs/Guion.h"
#include "platform/fs/AppPaths.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sqlite3.h>

namespace {

constexpr int FilasLectura = 200000;
constexpr int FilasEscritura = 100000;
const char* Clave = "clave-de-banco";

using banco::carpeta;

QString rutaLectura() { return carpeta().path() + "/lectura.fin"; }

void prepararLectura()
{
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    auto c = db::Conexion::abrir(rutaLectura(), Clave, {.crear = true});
    c->ejecutarScript("CREATE TABLE Animales (IDAnimal INTEGER PRIMARY KEY, Nombre VARCHAR(50), Sexo BOOLEAN, "
                      "FechaNacimiento DATETIME, Peso REAL)");
    c->ejecutarScript("BEGIN");
    for (int i = 1; i <= FilasLectura; ++i)
        c->ejecutar("INSERT INTO Animales VALUES (?,?,?,?,?)",
                    {i, QString("Animal %1").arg(i), i % 2 == 0, QDate(2020, 1, 1).addDays(i % 1000), 100.0 + i % 50});
    c->ejecutarScript("COMMIT");
}

sqlite3* abrirCrudo(const QString& ruta)
{
    return banco::abrirCrudo(ruta, Clave);
}



void LecturaIDataBase(benchmark::State& state)
{
    prepararLectura();
    gClaveBaseDatos = Clave;
    ConexionFinca::abrir(rutaLectura());
    for (auto _ : state) {
        CDatabaseDAO base;
        base.OpenRecordset("SELECT IDAnimal, Nombre, Sexo, FechaNacimiento, Peso FROM Animales");
        double suma = 0;
        int64_t largo = 0;
        while (!base.Eof()) {
            suma += base.valor("IDAnimal").toLong() + base.valor("Peso").toDouble();
            largo += base.valor("Nombre").toString().size() + base.valor("FechaNacimiento").toDate().date().day()
                     + (base.valor("Sexo").toBool() ? 1 : 0);
            base.MoveNext();
        }
        base.CloseRecordset();
        benchmark::DoNotOptimize(suma);
        benchmark::DoNotOptimize(largo);
    }
    ConexionFinca::cerrar();
}

void LecturaCruda(benchmark::State& state)
{
    prepararLectura();
    sqlite3* db = abrirCrudo(rutaLectura());
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT IDAnimal, Nombre, Sexo, FechaNacimiento, Peso FROM Animales", -1, &st, nullptr);
        double suma = 0;
        int64_t largo = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            suma += sqlite3_column_int64(st, 0) + sqlite3_column_double(st, 4);
            largo += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))).size();
            int y = 0, m = 0, d = 0, h = 0, mi = 0, se = 0;
            std::sscanf(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)), "%d-%d-%d %d:%d:%d", &y, &m, &d, &h, &mi, &se);
            largo += QDateTime(QDate(y, m, d), QTime(h, mi, se), Qt::UTC).date().day() + (sqlite3_column_int(st, 2) != 0 ? 1 : 0);
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(suma);
        benchmark::DoNotOptimize(largo);
    }
    sqlite3_close(db);
}

QString nuevaEscritura(const char* nombre)
{
    const QString ruta = carpeta().path() + "/" + nombre + QString::number(QDateTime::currentMSecsSinceEpoch()) + ".fin";
    auto c = db::Conexion::abrir(ruta, Clave, {.crear = true});
    c->ejecutarScript("CREATE TABLE Pesajes (IDPesaje INTEGER PRIMARY KEY AUTOINCREMENT, IDAnimal INTEGER, Fecha DATETIME, "
                      "Peso REAL, Observacion VARCHAR(50))");
    return ruta;
}

void EscrituraIDataBase(benchmark::State& state)
{
    gClaveBaseDatos = Clave;
    for (auto _ : state) {
        state.PauseTiming();
        ConexionFinca::abrir(nuevaEscritura("idb"));
        state.ResumeTiming();
        CDatabaseDAO base;
        const QDateTime fecha = QDateTime(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC);
        for (int i = 0; i < FilasEscritura; ++i)
            base.Execute("INSERT INTO Pesajes (IDAnimal, Fecha, Peso, Observacion) VALUES (?,?,?,?)",
                         {i, fecha, 80.5 + i % 7, "pesaje"});
        state.PauseTiming();
        ConexionFinca::cerrar();
        state.ResumeTiming();
    }
}

void EscrituraCruda(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = abrirCrudo(nuevaEscritura("cruda"));
        state.ResumeTiming();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO Pesajes (IDAnimal, Fecha, Peso, Observacion) VALUES (?,?,?,?)", -1, &st, nullptr);
        const QDateTime fecha = QDateTime(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC);
        for (int i = 0; i < FilasEscritura; ++i) {
            sqlite3_bind_int64(st, 1, i);
            const QByteArray f = fecha.toString("yyyy-MM-dd HH:mm:ss").toUtf8();
            sqlite3_bind_text(st, 2, f.constData(), f.size(), SQLITE_TRANSIENT);
            sqlite3_bind_double(st, 3, 80.5 + i % 7);
            const QByteArray o = QString("pesaje").toUtf8();
            sqlite3_bind_text(st, 4, o.constData(), o.size(), SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

BENCHMARK(LecturaIDataBase)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LecturaCruda)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(EscrituraIDataBase)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(EscrituraCruda)->Unit(benchmark::kMillisecond)->Iterations(2);


} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    dialogs::Guion::activar(true);
    fs::AppPaths::establecerCarpetaPrograma(carpeta().path());
    benchmark::Initialize(&argc, argv);
    banco::InformeConTiempos informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    std::printf("\nRatio of IDataBase to the raw SQLCipher calls:\n");
    informe.imprimirRazon("Lectura (200,000 filas)", "LecturaIDataBase/iterations:5", "LecturaCruda/iterations:5");
    informe.imprimirRazon("Escritura (100,000 filas)", "EscrituraIDataBase/iterations:2", "EscrituraCruda/iterations:2");
    return 0;
}
