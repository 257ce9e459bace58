// Finding animals through CAnimal's finders beside the same lookups done with the raw SQLCipher
// calls, in one run, on an encrypted farm file of 100,000 animals made from the template. Each
// benchmark finds 10,000 animals by one key: number, microchip, ear tag, name and association
// number. The finders load the whole record (the animal's row, its ear tag and its breed
// composition), so the raw side reads the same rows and columns and turns them into values.
// Prints the ratio of each finder to its raw counterpart.
#include "ApoyoBanco.h"
#include "animals/CAnimal.h"
#include "data/ConexionFinca.h"
#include "platform/core/Fecha.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <sqlite3.h>

namespace {

constexpr int Animales = 100000;
constexpr int Busquedas = 10000;
const char* Clave = "clave-de-banco";

QString rutaFinca()
{
    return banco::carpeta().path() + "/animales.fin";
}

int numero(int i) { return 1000 * (i + 1); }
QString nombre(int i) { return QStringLiteral("Cerda %1").arg(i, 6, 10, QLatin1Char('0')); }
QString chip(int i) { return QStringLiteral("982000%1").arg(i, 9, 10, QLatin1Char('0')); }
QString orejera(int i) { return QStringLiteral("OR-%1").arg(i); }
QString registro(int i) { return QStringLiteral("ASO-%1").arg(i * 7); }

// The animals sought, the same in every benchmark: spread over the whole farm.
const std::vector<int>& buscados()
{
    static const std::vector<int> lista = [] {
        std::mt19937 azar(20240501);
        std::uniform_int_distribution<int> d(0, Animales - 1);
        std::vector<int> v(Busquedas);
        for (int& i : v)
            i = d(azar);
        return v;
    }();
    return lista;
}

void prepararFinca()
{
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    auto c = banco::fincaDePlantilla(rutaFinca(), HATORIS_PLANTILLA, Clave);
    c->ejecutarScript("BEGIN");
    for (int i = 0; i < Animales; ++i) {
        const int id = numero(i);
        const QDateTime nacimiento = Fecha::crear(QDate(2018, 1, 1).addDays(i % 1500));
        c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, EsPajilla, Nacimiento, IngresoSistema, Color, IDPadre, "
                    "IDMadre, NumAsoc, Presente, FechaIngresoGranja, Motivodeingreso, Comentarios, NumeroMicrochip) "
                    "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                    {id, nombre(i), i % 3 != 0, false, nacimiento, nacimiento, "Rosado", -1, -1, registro(i), i % 10 != 0,
                     nacimiento, 1, "Animal de prueba", chip(i)});
        c->ejecutar("INSERT INTO Identificacion (IDAnimal, Nombre, Orejera) VALUES (?,?,?)", {id, nombre(i), orejera(i)});
        c->ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (?,?,?,?)", {id, 1 + i % 3, 1, 1});
    }
    c->ejecutarScript("COMMIT");
    c->cerrar();
}

// --- Through the finders --------------------------------------------------------------------

template <typename Buscar>
void conBuscadores(benchmark::State& state, Buscar buscar)
{
    prepararFinca();
    gClaveBaseDatos = Clave;
    ConexionFinca::abrir(rutaFinca());
    for (auto _ : state) {
        int64_t suma = 0;
        CAnimal buscador;
        for (int i : buscados()) {
            std::unique_ptr<CAnimal> a = buscar(buscador, i);
            if (!a || a->IDAnimal != numero(i))
                state.SkipWithError("animal no encontrado");
            suma += a->NombreAnimal.size() + a->Microchip.size() + a->NombreFamiliar.size()
                + static_cast<int64_t>(a->IDRaza[0]) + a->textoFechaNacimiento().size();
        }
        benchmark::DoNotOptimize(suma);
    }
    ConexionFinca::cerrar();
}

void PorNumero(benchmark::State& s)
{
    conBuscadores(s, [](CAnimal& b, int i) { return b.BuscarAnimal(numero(i), false); });
}
void PorMicrochip(benchmark::State& s)
{
    conBuscadores(s, [](CAnimal& b, int i) { return b.BuscarAnimalChip(chip(i), false); });
}
void PorOrejera(benchmark::State& s)
{
    conBuscadores(s, [](CAnimal& b, int i) { return b.BuscarAnimalIdAnimalNombreYRegistroA(QString(), orejera(i), QString()); });
}
void PorNombre(benchmark::State& s)
{
    conBuscadores(s, [](CAnimal& b, int i) { return b.BuscarAnimalNombre(nombre(i), false); });
}
void PorRegistro(benchmark::State& s)
{
    conBuscadores(s, [](CAnimal& b, int i) { return b.BuscarAnimalIdAnimalNombreYRegistroA(QString(), QString(), registro(i)); });
}

// --- The same lookups with the raw calls ----------------------------------------------------

struct Crudo {
    sqlite3* db = nullptr;
    sqlite3_stmt* clave = nullptr;   // the key's lookup (the row itself for number, chip and name)
    sqlite3_stmt* fila = nullptr;    // the animal's row by number (keys found through another query)
    sqlite3_stmt* oreja = nullptr;   // the ear tag of the full load
    sqlite3_stmt* razas = nullptr;   // the breed composition of the full load

    static constexpr const char* Columnas =
        "IDAnimal, Nombre, Sexo, EsPajilla, Nacimiento, IngresoSistema, Color, IDPadre, IDMadre, Presente, "
        "FechaIngresoGranja, Motivodeingreso, Fechadesalida, FechaCastracion, Comentarios, NumeroMicrochip";

    explicit Crudo(const char* sqlClave)
    {
        db = banco::abrirCrudo(rutaFinca(), Clave);
        sqlite3_prepare_v2(db, sqlClave, -1, &clave, nullptr);
        sqlite3_prepare_v2(db, (std::string("SELECT ") + Columnas + " FROM Animales WHERE IDAnimal = ?").c_str(), -1, &fila,
                           nullptr);
        sqlite3_prepare_v2(db, "SELECT Orejera FROM Identificacion WHERE IDAnimal = ? ORDER BY IDIdentificacion LIMIT 1", -1,
                           &oreja, nullptr);
        sqlite3_prepare_v2(db,
                           "SELECT IDRaza1, IDRaza2, IDRaza3, IDRaza4, Num1, Den1, Num2, Den2, Num3, Den3, Num4, Den4 "
                           "FROM cns_Razas WHERE IDAnimal = ?",
                           -1, &razas, nullptr);
    }
    ~Crudo()
    {
        for (sqlite3_stmt* st : {clave, fila, oreja, razas})
            sqlite3_finalize(st);
        sqlite3_close(db);
    }

    static QString texto(sqlite3_stmt* st, int col) { return banco::textoColumna(st, col); }
    static QString fecha(sqlite3_stmt* st, int col)
    {
        const QDate d = banco::diaColumna(st, col);
        return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
    }

    // Reads the animal's row as the loader does, then its ear tag and breed composition.
    int64_t cargar(sqlite3_stmt* st)
    {
        const int64_t id = sqlite3_column_int64(st, 0);
        int64_t suma = texto(st, 1).size() + texto(st, 6).size() + texto(st, 14).size() + texto(st, 15).size();
        for (int c : {4, 5, 10, 12, 13})
            suma += fecha(st, c).size();
        for (int c : {2, 3, 9})
            suma += sqlite3_column_int(st, c) != 0;
        for (int c : {7, 8, 11})
            suma += static_cast<int64_t>(sqlite3_column_double(st, c));
        sqlite3_bind_int64(oreja, 1, id);
        if (sqlite3_step(oreja) == SQLITE_ROW)
            suma += texto(oreja, 0).size();
        sqlite3_reset(oreja);
        sqlite3_bind_int64(razas, 1, id);
        if (sqlite3_step(razas) == SQLITE_ROW)
            for (int c = 0; c < 12; ++c)
                suma += static_cast<int64_t>(sqlite3_column_double(razas, c));
        sqlite3_reset(razas);
        return suma;
    }

    // The key's statement gives the row itself.
    int64_t porFila(const QString& valor)
    {
        const QByteArray v = valor.toUtf8();
        sqlite3_bind_text(clave, 1, v.constData(), v.size(), SQLITE_TRANSIENT);
        int64_t suma = sqlite3_step(clave) == SQLITE_ROW ? cargar(clave) : 0;
        sqlite3_reset(clave);
        return suma;
    }
    int64_t porNumero(int id)
    {
        sqlite3_bind_int64(fila, 1, id);
        int64_t suma = sqlite3_step(fila) == SQLITE_ROW ? cargar(fila) : 0;
        sqlite3_reset(fila);
        return suma;
    }
    // The key's statement gives the number; the row is then read by number.
    int64_t porNumeroDe(const QString& valor)
    {
        const QByteArray v = valor.toUtf8();
        sqlite3_bind_text(clave, 1, v.constData(), v.size(), SQLITE_TRANSIENT);
        const int id = sqlite3_step(clave) == SQLITE_ROW ? sqlite3_column_int(clave, 0) : 0;
        sqlite3_reset(clave);
        return porNumero(id);
    }
};

template <typename Buscar>
void conCrudo(benchmark::State& state, const char* sqlClave, Buscar buscar)
{
    prepararFinca();
    Crudo crudo(sqlClave);
    for (auto _ : state) {
        int64_t suma = 0;
        for (int i : buscados())
            suma += buscar(crudo, i);
        benchmark::DoNotOptimize(suma);
    }
}

const std::string SeleccionFila = std::string("SELECT ") + Crudo::Columnas + " FROM Animales WHERE ";

void PorNumeroCrudo(benchmark::State& s)
{
    conCrudo(s, "SELECT 1", [](Crudo& c, int i) { return c.porNumero(numero(i)); });
}
void PorMicrochipCrudo(benchmark::State& s)
{
    static const std::string sql = SeleccionFila + "NumeroMicrochip = ?";
    conCrudo(s, sql.c_str(), [](Crudo& c, int i) { return c.porFila(chip(i)); });
}
void PorOrejeraCrudo(benchmark::State& s)
{
    conCrudo(s, "SELECT a.IDAnimal FROM Animales a INNER JOIN Identificacion i ON i.IDAnimal = a.IDAnimal WHERE i.Orejera = ?",
             [](Crudo& c, int i) { return c.porNumeroDe(orejera(i)); });
}
void PorNombreCrudo(benchmark::State& s)
{
    static const std::string sql = SeleccionFila + "Nombre = ?";
    conCrudo(s, sql.c_str(), [](Crudo& c, int i) { return c.porFila(nombre(i)); });
}
void PorRegistroCrudo(benchmark::State& s)
{
    conCrudo(s, "SELECT IDAnimal FROM Animales WHERE NumAsoc = ?", [](Crudo& c, int i) { return c.porNumeroDe(registro(i)); });
}

BENCHMARK(PorNumero)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PorNumeroCrudo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PorMicrochip)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PorMicrochipCrudo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PorOrejera)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PorOrejeraCrudo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PorNombre)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PorNombreCrudo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PorRegistro)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PorRegistroCrudo)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // The finders' windows layer needs a GUI application; nothing is shown.
    return banco::correrConVentanas(argc, argv, [](const banco::InformeConTiempos& informe) {
        std::printf("\nRatio of CAnimal's finders to the raw SQLCipher calls (10,000 of 100,000 animals):\n");
        for (const std::string clave : {"PorNumero", "PorMicrochip", "PorOrejera", "PorNombre", "PorRegistro"})
            informe.imprimirRazon(clave, clave + "/iterations:3", clave + "Crudo/iterations:3");
    });
}
