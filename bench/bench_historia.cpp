// The history page of one sow (the one with the longest history on the farm) written by the
// listing writer, beside hand-written SQL over the base tables that reads the same rows with the
// raw SQLCipher calls: her record and her parents', services, pregnancy checks, farrowings,
// litters with their weanings, fosterings and deaths, weighings, condition scores, curative and
// preventive treatments, stays and farms. Before anything is timed, the rows of each section are
// counted on both sides and must agree. Prints the ratio.
#include "ApoyoBanco.h"
#include "FincaBanco.h"
#include "data/ConexionFinca.h"
#include "listings/historia/HistoriaAnimal.h"
#include "platform/db/Conexion.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

// The sections read by hand, in page order; each takes the sow's id as its parameter.
const std::vector<std::pair<const char*, const char*>>& consultasCrudas()
{
    static const std::vector<std::pair<const char*, const char*>> c = {
        {"Reseña", "SELECT a.Nombre, a.Sexo, a.NumAsoc, a.Nacimiento, a.Puntaje, a.Color, a.FechaIngresoGranja,"
                   " a.IngresoSistema, mi.NombreMotivo, a.ValorIngreso, a.Origen, a.ValorActual, a.Fechadesalida,"
                   " ms.NombreMotivo, a.ValorSalida, a.Destino, p.Nombre, m.Nombre, a.FechaDestete, a.FechaCastracion,"
                   " r.IDRaza1, r.Num1, r.Den1, r.IDRaza2, r.Num2, r.Den2, rp.IDRaza1, rp.Num1, rp.Den1, rm.IDRaza1,"
                   " rm.Num1, rm.Den1"
                   " FROM Animales a LEFT JOIN Animales p ON p.IDAnimal = a.IDPadre"
                   " LEFT JOIN Animales m ON m.IDAnimal = a.IDMadre"
                   " LEFT JOIN ListaMotivosEntrada mi ON mi.IDMotivoEntrada = a.Motivodeingreso"
                   " LEFT JOIN ListaMotivosSalida ms ON ms.IDMotivoSalida = a.MotivoSalida"
                   " LEFT JOIN RazaAnimales r ON r.IDAnimal = a.IDAnimal LEFT JOIN RazaAnimales rp ON rp.IDAnimal = a.IDPadre"
                   " LEFT JOIN RazaAnimales rm ON rm.IDAnimal = a.IDMadre WHERE a.IDAnimal = ?"},
        {"Servicios", "SELECT cs.Fecha, cs.IDToro, t.Nombre, r.Nombre, e.Nombre, cs.Observaciones FROM CaloresServicios cs"
                      " LEFT JOIN Animales t ON t.IDAnimal = cs.IDToro LEFT JOIN RazaAnimales ra ON ra.IDAnimal = cs.IDToro"
                      " LEFT JOIN Razas r ON r.IDRaza = ra.IDRaza1 LEFT JOIN ListaEmpleados e ON e.IDEmpleado = cs.IDEmpleado"
                      " WHERE cs.IDAnimal = ? AND cs.EsServicio <> 0 ORDER BY cs.Fecha"},
        {"Palpaciones", "SELECT Fecha, DiasGestacion, FechaPartoEsperado, Tratamiento FROM Palpaciones WHERE IDAnimal = ?"
                        " ORDER BY Fecha"},
        {"Partos", "SELECT IDParto, Fecha FROM Partos WHERE IDAnimal = ? AND IDParto > 0 ORDER BY Fecha, IDParto"},
        {"Camadas", "SELECT c.IDCamada, c.FechaCamada, c.Nacidos, c.Momias, c.Mortinatos, c.NacidosVivos, c.PesoAlNacer,"
                    " max(d.FechaDestete), sum(d.NumeroLechonesDestetos),"
                    " sum(d.PesoDestete * d.NumeroLechonesDestetos) / nullif(sum(d.NumeroLechonesDestetos), 0),"
                    " (SELECT sum(NumeroLechones) FROM Atetes WHERE IDAnimalRecibe = c.IDAnimal AND IDCamadaRecibe = c.IDCamada),"
                    " (SELECT sum(NumeroLechones) FROM Atetes WHERE IDAnimalEntrega = c.IDAnimal AND IDCamadaEntrega = c.IDCamada),"
                    " (SELECT sum(NumeroLechonesMuertos) FROM MuerteCamada WHERE IDAnimal = c.IDAnimal AND IDCamada = c.IDCamada)"
                    " FROM Camada c LEFT JOIN DesteteCamada d ON d.IDCamada = c.IDCamada AND d.IDAnimal = c.IDAnimal"
                    " WHERE c.IDAnimal = ? GROUP BY c.IDCamada ORDER BY c.FechaCamada"},
        {"Pesajes", "SELECT Fecha, Peso FROM Pesajes WHERE IDAnimal = ? ORDER BY Fecha, IDPesaje"},
        {"Condiciones", "SELECT Fecha, Condicion FROM CondicionCorporal WHERE IDAnimal = ? ORDER BY Fecha"},
        {"Curativas", "SELECT c.Fecha, d.Descripcion, c.Tratamiento, c.Valor FROM Curativa c"
                      " LEFT JOIN ListaDiagnosticos d ON d.IDDiagnostico = c.IDDiagnostico WHERE c.IDAnimal = ? ORDER BY c.Fecha"},
        {"Preventivas", "SELECT p.Fecha, l.DescripcionTratamiento, p.Valor FROM PreventivaAplicada p"
                        " LEFT JOIN ListaPreventiva l ON l.IDPreventiva = p.IDPreventiva WHERE p.IDAnimal = ? ORDER BY p.Fecha"},
        {"Estancias", "SELECT p.IDPotrero, p.FechaEntrada, p.FechaSalida, i.IDNombreCompuesto FROM Pastoreo p"
                      " LEFT JOIN Potreros i ON i.IDPotrero = p.IDPotrero WHERE p.IDAnimal = ?"
                      " ORDER BY p.FechaEntrada DESC LIMIT 2"},
        {"Fincas", "SELECT t.NombreFinca, t.NombreBaseDatos, d.NombreDepartamento, m.NombreMunicipio, t.Vereda,"
                   " t.FechaEntrada, t.FechaSalida FROM Trazabilidad t"
                   " LEFT JOIN Departamentos d ON d.IDDepartamento = t.Departamento"
                   " LEFT JOIN Municipios m ON m.IDDepartamento = t.Departamento AND m.IDMunicipio = t.Municipio"
                   " WHERE t.IDAnimal = ? ORDER BY t.FechaEntrada"},
    };
    return c;
}

// The rows of each section as the page reads them, through its stored queries.
const std::vector<const char*>& consultasPagina()
{
    static const std::vector<const char*> c = {
        "SELECT 1 FROM Animales WHERE IDAnimal = ?",
        "SELECT 1 FROM sb_Servicios WHERE IDAnimal = ?",
        "SELECT 1 FROM sb_Palpaciones WHERE IDAnimal = ?",
        "SELECT 1 FROM sb_PartosHistoria WHERE IDAnimal = ?",
        "SELECT 1 FROM sb_CamadasHistoria WHERE IDAnimal = ?",
        "SELECT 1 FROM sb_HistoriaPesajes WHERE IDAnimal = ?",
        "SELECT 1 FROM sb_HistoriaCondicion WHERE IDAnimal = ?",
        "SELECT 1 FROM sb_HistoriaCurativa WHERE Animal = ?",
        "SELECT 1 FROM sb_HistoriaPreventiva WHERE Animal = ?",
        "SELECT 1 FROM Pastoreo WHERE IDAnimal = ? LIMIT 2",
        "SELECT 1 FROM Trazabilidad WHERE IDAnimal = ?",
    };
    return c;
}

struct Cerda {
    int32_t id = 0;
    std::vector<int64_t> filas;  // rows of each section
    int64_t total = 0;
};

// The female with the most events recorded, and the rows of each section of her page.
const Cerda& cerda()
{
    static const Cerda c = [] {
        Cerda r;
        auto con = banco::conexion();
        r.id = con->valorEscalar(
                       "SELECT a.IDAnimal FROM Animales a WHERE a.Sexo <> 0 ORDER BY"
                       " (SELECT count(*) FROM CaloresServicios x WHERE x.IDAnimal = a.IDAnimal)"
                       " + (SELECT count(*) FROM Palpaciones x WHERE x.IDAnimal = a.IDAnimal)"
                       " + (SELECT count(*) FROM Partos x WHERE x.IDAnimal = a.IDAnimal)"
                       " + (SELECT count(*) FROM Camada x WHERE x.IDAnimal = a.IDAnimal)"
                       " + (SELECT count(*) FROM Pesajes x WHERE x.IDAnimal = a.IDAnimal)"
                       " + (SELECT count(*) FROM CondicionCorporal x WHERE x.IDAnimal = a.IDAnimal)"
                       " + (SELECT count(*) FROM Curativa x WHERE x.IDAnimal = a.IDAnimal)"
                       " + (SELECT count(*) FROM PreventivaAplicada x WHERE x.IDAnimal = a.IDAnimal) DESC, a.IDAnimal LIMIT 1")
                   .toInt32();
        for (const char* sql : consultasPagina()) {
            r.filas.push_back(con->consultar(sql, {r.id}).filas.size());
            r.total += r.filas.back();
        }
        con->cerrar();
        return r;
    }();
    return c;
}

void PaginaHistoria(benchmark::State& state)
{
    cerda();
    banco::abrirComoFinca();
    for (auto _ : state)
        basListados::ListHistoria(cerda().id);
    ConexionFinca::cerrar();
}

void PaginaHistoriaCrudo(benchmark::State& state)
{
    sqlite3* db = banco::conexionCruda();
    std::vector<sqlite3_stmt*> sentencias;
    for (const auto& [nombre, sql] : consultasCrudas()) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        sentencias.push_back(st);
    }
    // The same rows as the page: a section that reads another number is an error, not a result.
    for (size_t s = 0; s < sentencias.size(); ++s) {
        int64_t filas = 0;
        sqlite3_bind_int64(sentencias[s], 1, cerda().id);
        while (sqlite3_step(sentencias[s]) == SQLITE_ROW)
            ++filas;
        sqlite3_reset(sentencias[s]);
        if (filas != cerda().filas[s]) {
            std::fprintf(stderr, "%s: %lld filas a mano, %lld en la página\n", consultasCrudas()[s].first,
                         static_cast<long long>(filas), static_cast<long long>(cerda().filas[s]));
            state.SkipWithError("las filas no coinciden");
            break;
        }
    }
    for (auto _ : state) {
        int64_t suma = 0;
        for (sqlite3_stmt* st : sentencias) {
            sqlite3_bind_int64(st, 1, cerda().id);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    suma += banco::textoColumna(st, c).size();
            sqlite3_reset(st);
        }
        benchmark::DoNotOptimize(suma);
    }
    for (sqlite3_stmt* st : sentencias)
        sqlite3_finalize(st);
    sqlite3_close(db);
}

BENCHMARK(PaginaHistoria)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(PaginaHistoriaCrudo)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace

int main(int argc, char** argv)
{
    return banco::correr(argc, argv, [](const banco::InformeConTiempos& informe) {
        if (!banco::fincaPreparada())
            return;
        std::printf("History page of the sow with the longest history (animal %d, %lld rows) against hand-written SQL:\n",
                    cerda().id, static_cast<long long>(cerda().total));
        informe.imprimirRazon("PaginaHistoria", "PaginaHistoria/iterations:300", "PaginaHistoriaCrudo/iterations:300");
    });
}
