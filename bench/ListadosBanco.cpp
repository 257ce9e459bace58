#include "ListadosBanco.h"

#include "ApoyoBanco.h"
#include "FincaBanco.h"
#include "data/ConexionFinca.h"
#include "listings/CatalogoListados.h"
#include "listings/CorridaListado.h"
#include "listings/EscritoresListado.h"
#include "listings/RegistroListados.h"
#include "listings/personalizado/CPersonalizado.h"
#include "platform/db/Conexion.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace banco {

namespace {

// What the listing run does after its dialogs: work table, totals, page.
void correrListado(const ParListado& par)
{
    const int numero = par.numero;
    if (par.tabla)
        par.tabla();
    else
        basListados::GenerarTabla(numero);
    gPersonalizado().LlenarTotales(QString());
    const auto entrada = basListados::EntradaListado(numero);
    EscritoresListado::llamar(entrada->Funcion, entrada->TituloForm);
}

std::vector<std::string> clavesListado()
{
    std::vector<std::string> claves;
    // The key is the work table's first column (`Animal`, or another key such as an installation's).
    const auto r = gBaseDatos->conexion()->consultar(QStringLiteral("SELECT * FROM Personalizado"));
    for (const auto& f : r.filas)
        claves.push_back(f[0].toString().toStdString());
    return claves;
}

std::vector<std::string> clavesMano(sqlite3* db, const std::string& sql, std::string& error)
{
    std::vector<std::string> claves;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return claves;
    }
    while (sqlite3_step(st) == SQLITE_ROW)
        claves.push_back(textoColumna(st, 0).toStdString());
    sqlite3_finalize(st);
    return claves;
}

// Reads every row and column of the hand SQL, as a page writer would.
size_t leerMano(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        return 0;
    size_t n = 0;
    const int columnas = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < columnas; ++c)
            sqlite3_column_text(st, c);
        ++n;
    }
    sqlite3_finalize(st);
    return n;
}

// The first run of both sides: the same keys, or the reason they differ.
std::map<int, std::string>& comprobados()
{
    static std::map<int, std::string> m;
    return m;
}

std::string comprobar(const ParListado& par)
{
    auto& hecho = comprobados();
    if (const auto it = hecho.find(par.numero); it != hecho.end())
        return it->second;
    abrirComoFinca();
    if (par.preparar)
        par.preparar();
    correrListado(par);
    auto nuestras = clavesListado();
    ConexionFinca::cerrar();
    sqlite3* db = conexionCruda();
    std::string error;
    auto suyas = clavesMano(db, par.sql, error);
    sqlite3_close(db);
    if (error.empty()) {
        if (!par.ordenado) {
            std::sort(nuestras.begin(), nuestras.end());
            std::sort(suyas.begin(), suyas.end());
        }
        if (nuestras != suyas)
            error = "rows differ: listing " + std::to_string(nuestras.size()) + ", hand SQL " + std::to_string(suyas.size());
    }
    std::printf("%s (%d): %zu rows%s%s\n", par.nombre.c_str(), par.numero, nuestras.size(), error.empty() ? "" : " - ",
                error.c_str());
    hecho[par.numero] = error;
    return error;
}

void medirListado(benchmark::State& state, const ParListado& par)
{
    if (const std::string error = comprobar(par); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    abrirComoFinca();
    for (auto _ : state)
        correrListado(par);
    ConexionFinca::cerrar();
}

void medirMano(benchmark::State& state, const ParListado& par)
{
    if (const std::string error = comprobar(par); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    sqlite3* db = conexionCruda();
    size_t filas = 0;
    for (auto _ : state)
        filas = leerMano(db, par.sql);
    state.counters["filas"] = static_cast<double>(filas);
    sqlite3_close(db);
}

std::string nombreListado(const ParListado& p)
{
    return "Listado/" + std::to_string(p.numero);
}

std::string nombreMano(const ParListado& p)
{
    return "Mano/" + std::to_string(p.numero);
}

} // namespace

void periodoUltimoAnio()
{
    gBaseDatos->conexion()->ejecutar(
        QStringLiteral("UPDATE FechasListados SET Inicial = (SELECT datetime(max(Fecha), '-1 year', '+1 day') FROM Partos), "
                       "Final = (SELECT max(Fecha) FROM Partos), Proyeccion = (SELECT max(Fecha) FROM Partos)"));
}

void ejecutar(const char* sql)
{
    gBaseDatos->conexion()->ejecutar(QString::fromUtf8(sql));
}

int correrListados(int argc, char** argv, const std::vector<ParListado>& pares)
{
    listados::registrarEscritores();
    for (const ParListado& par : pares) {
        benchmark::RegisterBenchmark(nombreListado(par).c_str(), [par](benchmark::State& s) { medirListado(s, par); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark(nombreMano(par).c_str(), [par](benchmark::State& s) { medirMano(s, par); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    return correr(argc, argv, [&](const InformeConTiempos& informe) {
        if (!fincaPreparada())
            return;
        std::printf("Ratio of each listing through the listing run to its hand-written SQL:\n");
        for (const ParListado& par : pares)
            informe.imprimirRazon(par.nombre + " (" + std::to_string(par.numero) + ")", nombreListado(par) + "/iterations:3",
                                  nombreMano(par) + "/iterations:3");
    });
}

} // namespace banco
