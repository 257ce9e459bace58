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
#include <cstring>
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
    if (par.pagina) {
        par.pagina();
        return;
    }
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

bool tomarOpcionLotes(int& argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--lotes") == 0) {
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            gModoFinca = 1;
            return true;
        }
    gModoFinca = 0;
    return false;
}

void prepararLotes()
{
    periodoUltimoAnio();
    // The farm copy is shared by the run's listings: the lots are made once.
    static bool hechos = false;
    if (hechos)
        return;
    hechos = true;
    ejecutar("INSERT INTO PlanAlimentacion (IDPlanAlimentacion, Nombre) VALUES (1, 'Plan Ceba')");
    ejecutar("INSERT INTO ListaElementos (IDElemento, Descripcion) VALUES (9001, 'Inicio'), (9002, 'Ceba')");
    ejecutar("INSERT INTO AlimentoCosto (IDPlanAlimentacion, IDReferencia, EdadInicial, EdadFinal) VALUES "
             "(1, 9001, 0, 60), (1, 9002, 60, 200)");
    ejecutar("INSERT INTO DatoNormalAlimento (Edad, Alimento) VALUES (0, 0.3), (60, 1.2), (120, 2.2)");
    ejecutar("INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento) VALUES (9001, 'Vacuna'), (9002, 'Hierro')");
    ejecutar("INSERT INTO ParamPreventiva (IDTratamiento, Edad, Sexo, Fecha) VALUES (9001, 60, 2, NULL), (9002, 100, 2, NULL)");
    ejecutar("INSERT INTO ParamPreventiva (IDTratamiento, Edad, Sexo, Fecha) "
             "SELECT 9002, NULL, 2, datetime(Final, '-60 days') FROM FechasListados");
    ejecutar("INSERT INTO Lote (IDLote, Nombre, FechaInicio, FechaFin, IDPlanAlimentacion) "
             "SELECT 10000000 + c.IDCamada, 'L' || c.IDCamada, datetime(c.FechaCamada, '+21 days'), "
             "CASE WHEN datetime(c.FechaCamada, '+170 days') < fl.Final THEN datetime(c.FechaCamada, '+170 days') END, "
             "CASE WHEN c.IDCamada % 2 = 0 THEN 1 END "
             "FROM Camada c, FechasListados fl WHERE c.FechaCamada >= datetime(fl.Inicial, '-170 days') AND c.FechaCamada <= fl.Final");
    ejecutar("INSERT INTO LoteEntrada (IDLote, Fecha, EdadEntrada, CantidadAnimales) "
             "SELECT l.IDLote, l.FechaInicio, 21, 8 + l.IDLote % 5 FROM Lote l WHERE l.IDLote > 10000000");
    ejecutar("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4) "
             "INSERT INTO Pesajes (IDAnimal, Fecha, Peso) "
             "SELECT l.IDLote, datetime(l.FechaInicio, '+' || (30 * n.i) || ' days'), 6 + 20 * n.i + l.IDLote % 3 "
             "FROM Lote l, n, FechasListados fl WHERE l.IDLote > 10000000 "
             "AND datetime(l.FechaInicio, '+' || (30 * n.i) || ' days') <= coalesce(l.FechaFin, fl.Final)");
    ejecutar("INSERT INTO PreventivaAplicada (IDAnimal, IDPreventiva, Fecha, Valor) "
             "SELECT l.IDLote, 9001, datetime(l.FechaInicio, '+10 days'), 2 FROM Lote l WHERE l.IDLote > 10000000");
    ejecutar("INSERT INTO Curativa (IDAnimal, IDDiagnostico, Fecha, Valor, TipoAnimal, IDTratamiento) "
             "SELECT l.IDLote, NULL, datetime(l.FechaInicio, '+20 days'), 3, 0, 9002 FROM Lote l "
             "WHERE l.IDLote > 10000000 AND l.IDLote % 3 = 0");
}

int correrListados(int argc, char** argv, const std::vector<ParListado>& pares,
                   const std::function<void(const InformeConTiempos&)>& otras)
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
        if (otras)
            otras(informe);
    });
}

} // namespace banco
