// Finding animals through CAnimal's finders beside the same lookups done with the raw SQLCipher
// calls, in one run, on the farm's animals. Each benchmark finds 10,000 of them (or all when the
// farm has fewer), spread over the whole farm, by one key: number, microchip, ear tag, name and
// association number. The reference farm's animals carry no microchip and no association
// number, so the benchmark's copy gives those that lack one a made-up one derived from their
// number before the run; the others are the farm's own. Only keys that name one animal are
// sought. The finders load the whole record (the animal's row, its ear tag and its breed
// composition), so the raw side reads the same rows and columns and turns them into values.
// Prints the ratio of each finder to its raw counterpart.
#include "ApoyoBanco.h"
#include "FincaBanco.h"
#include "animals/CAnimal.h"
#include "data/ConexionFinca.h"
#include "platform/db/Conexion.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <random>
#include <sqlite3.h>

namespace {

constexpr int Busquedas = 10000;

// An animal sought, with its keys.
struct Buscado {
    int32_t numero;
    QString nombre, chip, orejera, registro;
};

struct Buscados {
    std::vector<Buscado> lista;
    int64_t animales = 0;
};

// The animals sought, the same in every benchmark.
const Buscados& buscados()
{
    static const Buscados b = [] {
        Buscados r;
        auto c = banco::conexion();
        c->ejecutar("UPDATE Animales SET NumeroMicrochip = printf('982000%09d', IDAnimal) "
                    "WHERE EsPajilla = 0 AND coalesce(NumeroMicrochip, '') = ''");
        c->ejecutar("UPDATE Animales SET NumAsoc = 'ASO-' || IDAnimal WHERE EsPajilla = 0 AND coalesce(NumAsoc, '') = ''");
        r.animales = c->valorEscalar("SELECT count(*) FROM Animales WHERE EsPajilla = 0").toLong();
        // Each animal with its first ear tag, as the finders load it, when every key names it alone.
        const auto filas = c->consultar(
            "SELECT a.IDAnimal, a.Nombre, a.NumeroMicrochip, i.Orejera, a.NumAsoc FROM Animales a "
            "JOIN Identificacion i ON i.IDIdentificacion = (SELECT min(IDIdentificacion) FROM Identificacion "
            "  WHERE IDAnimal = a.IDAnimal) "
            "WHERE a.EsPajilla = 0 AND coalesce(i.Orejera, '') <> '' AND coalesce(a.Nombre, '') <> '' "
            "AND (SELECT count(*) FROM Animales b WHERE b.Nombre = a.Nombre) = 1 "
            "AND (SELECT count(*) FROM Animales b WHERE b.NumeroMicrochip = a.NumeroMicrochip) = 1 "
            "AND (SELECT count(*) FROM Animales b WHERE b.NumAsoc = a.NumAsoc) = 1 "
            "AND (SELECT count(*) FROM Identificacion j WHERE j.Orejera = i.Orejera) = 1 "
            "ORDER BY a.IDAnimal");
        c->cerrar();
        std::vector<Buscado> todos;
        for (const auto& f : filas.filas)
            todos.push_back({f[0].toInt32(), f[1].toString(), f[2].toString(), f[3].toString(), f[4].toString()});
        if (todos.empty()) {
            std::fprintf(stderr, "La finca no tiene animales que buscar\n");
            std::exit(1);
        }
        std::mt19937 azar(20240501);
        std::shuffle(todos.begin(), todos.end(), azar);
        todos.resize(std::min<size_t>(todos.size(), Busquedas));
        r.lista = std::move(todos);
        return r;
    }();
    return b;
}

// --- Through the finders --------------------------------------------------------------------

template <typename Buscar>
void conBuscadores(benchmark::State& state, Buscar buscar)
{
    buscados();
    banco::abrirComoFinca();
    for (auto _ : state) {
        int64_t suma = 0;
        CAnimal buscador;
        for (const Buscado& b : buscados().lista) {
            std::unique_ptr<CAnimal> a = buscar(buscador, b);
            if (!a || a->IDAnimal != b.numero) {
                state.SkipWithError("animal no encontrado");
                break;
            }
            suma += a->NombreAnimal.size() + a->Microchip.size() + a->NombreFamiliar.size()
                + static_cast<int64_t>(a->IDRaza[0]) + a->textoFechaNacimiento().size();
        }
        benchmark::DoNotOptimize(suma);
    }
    ConexionFinca::cerrar();
}

void PorNumero(benchmark::State& s)
{
    conBuscadores(s, [](CAnimal& c, const Buscado& b) { return c.BuscarAnimal(b.numero, false); });
}
void PorMicrochip(benchmark::State& s)
{
    conBuscadores(s, [](CAnimal& c, const Buscado& b) { return c.BuscarAnimalChip(b.chip, false); });
}
void PorOrejera(benchmark::State& s)
{
    conBuscadores(s, [](CAnimal& c, const Buscado& b) { return c.BuscarAnimalIdAnimalNombreYRegistroA(QString(), b.orejera, QString()); });
}
void PorNombre(benchmark::State& s)
{
    conBuscadores(s, [](CAnimal& c, const Buscado& b) { return c.BuscarAnimalNombre(b.nombre, false); });
}
void PorRegistro(benchmark::State& s)
{
    conBuscadores(s, [](CAnimal& c, const Buscado& b) { return c.BuscarAnimalIdAnimalNombreYRegistroA(QString(), QString(), b.registro); });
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
        db = banco::conexionCruda();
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
    buscados();
    Crudo crudo(sqlClave);
    for (auto _ : state) {
        int64_t suma = 0;
        for (const Buscado& b : buscados().lista)
            suma += buscar(crudo, b);
        benchmark::DoNotOptimize(suma);
    }
}

const std::string SeleccionFila = std::string("SELECT ") + Crudo::Columnas + " FROM Animales WHERE ";

void PorNumeroCrudo(benchmark::State& s)
{
    conCrudo(s, "SELECT 1", [](Crudo& c, const Buscado& b) { return c.porNumero(b.numero); });
}
void PorMicrochipCrudo(benchmark::State& s)
{
    static const std::string sql = SeleccionFila + "NumeroMicrochip = ?";
    conCrudo(s, sql.c_str(), [](Crudo& c, const Buscado& b) { return c.porFila(b.chip); });
}
void PorOrejeraCrudo(benchmark::State& s)
{
    conCrudo(s, "SELECT a.IDAnimal FROM Animales a INNER JOIN Identificacion i ON i.IDAnimal = a.IDAnimal WHERE i.Orejera = ?",
             [](Crudo& c, const Buscado& b) { return c.porNumeroDe(b.orejera); });
}
void PorNombreCrudo(benchmark::State& s)
{
    static const std::string sql = SeleccionFila + "Nombre = ?";
    conCrudo(s, sql.c_str(), [](Crudo& c, const Buscado& b) { return c.porFila(b.nombre); });
}
void PorRegistroCrudo(benchmark::State& s)
{
    conCrudo(s, "SELECT IDAnimal FROM Animales WHERE NumAsoc = ?", [](Crudo& c, const Buscado& b) { return c.porNumeroDe(b.registro); });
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
    return banco::correr(argc, argv, [](const banco::InformeConTiempos& informe) {
        if (!banco::fincaPreparada())
            return;
        std::printf("Ratio of CAnimal's finders to the raw SQLCipher calls (%lld animals sought of %lld):\n",
                    static_cast<long long>(buscados().lista.size()), static_cast<long long>(buscados().animales));
        for (const std::string clave : {"PorNumero", "PorMicrochip", "PorOrejera", "PorNombre", "PorRegistro"})
            informe.imprimirRazon(clave, clave + "/iterations:3", clave + "Crudo/iterations:3");
    });
}
