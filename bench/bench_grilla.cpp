// How long the data-entry grid takes over one farrowing row on the farm: picking the sow (her
// farrowings, the interval, the parity, the sire of her last service), typing the four counts
// cell by cell, and leaving the row (its checks, the litter's id and breed, the first milk
// record and the write of the farrowing with its litter); and, for scale, laying the grid out
// with its list of every female and a date typed on the heats tab, which refills its lists. The
// grid is driven through its events as the user drives it. The sows are the farm's females
// served since their latest farrowing, each farrowing 114 days after that service; a question
// the checks ask is answered with its default and counted.
#include "ApoyoBanco.h"
#include "FincaBanco.h"
#include "entrygrid/frmDatos.h"
#include "platform/db/Conexion.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/DataGrid.h"

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// A sow due to farrow: her name as the grid lists it and the day.
struct Parturienta {
    QString nombre;
    QDate dia;
};

// Present females with a name of their own, served since their latest farrowing, whose
// farrowing day (114 days after that service) is not after today.
const std::vector<Parturienta>& parturientas()
{
    static const std::vector<Parturienta> lista = [] {
        std::vector<Parturienta> r;
        auto c = banco::conexion();
        const auto filas = c->consultar(
            "SELECT a.Nombre, date(s.Ultimo, '+114 days') FROM Animales a "
            "JOIN (SELECT IDAnimal, max(Fecha) AS Ultimo FROM CaloresServicios WHERE EsServicio <> 0 GROUP BY IDAnimal) s "
            "  ON s.IDAnimal = a.IDAnimal "
            "WHERE a.Sexo <> 0 AND a.Fechadesalida IS NULL AND coalesce(a.Nombre, '') <> '' "
            "AND (SELECT count(*) FROM Animales b WHERE b.Nombre = a.Nombre) = 1 "
            "AND s.Ultimo > coalesce((SELECT max(p.Fecha) FROM Partos p WHERE p.IDAnimal = a.IDAnimal), '') "
            "AND date(s.Ultimo, '+114 days') <= date('now', 'localtime') ORDER BY a.IDAnimal");
        c->cerrar();
        for (const auto& f : filas.filas)
            r.push_back({f[0].toString(), QDate::fromString(f[1].toString(), Qt::ISODate)});
        if (r.empty()) {
            std::fprintf(stderr, "La finca no tiene cerdas servidas desde su último parto\n");
            std::exit(1);
        }
        return r;
    }();
    return lista;
}

// The window on the farrowing tab, and the next sow to farrow in it.
struct Grilla {
    frmDatos ventana;
    int siguiente = 0;
    Grilla() { ventana.abrirPestana("PartosCamada", "Nuevo Parto"); }
    grid::DataGrid& g() { return *ventana.grdDatos; }
    bool escribir(int col, const QString& t) { return g().editarCelda(col) && g().terminarCelda(Variant(t)); }
    bool elegir(int col, const QString& t)
    {
        if (!g().editarCelda(col))
            return false;
        g().seleccionarEnLista();
        return g().terminarCelda(Variant(t));
    }
    // A new row dated on the next sow's farrowing day; the sow.
    const Parturienta& empezar()
    {
        const auto& lista = parturientas();
        const Parturienta& p = lista[static_cast<size_t>(siguiente++) % lista.size()];
        g().setRow(g().RecordCount());
        escribir(0, p.dia.toString("dd/MM/yyyy"));
        return p;
    }
    bool contar()
    {
        return escribir(3, "12") && escribir(6, "11") && escribir(5, "1") && escribir(4, "0");
    }
};

Grilla& grilla()
{
    static Grilla* g = [] {
        parturientas();
        banco::abrirComoFinca();
        return new Grilla();
    }();
    return *g;
}

void EleccionDeLaCerda(benchmark::State& state)
{
    Grilla& g = grilla();
    for (auto _ : state) {
        state.PauseTiming();
        const Parturienta& p = g.empezar();
        state.ResumeTiming();
        if (!g.elegir(1, p.nombre))
            state.SkipWithError("la cerda no se pudo elegir");
        state.PauseTiming();
        g.g().cancelarEdicion();
        g.g().cancelarEdicion();
        state.ResumeTiming();
    }
}

void CeldasDeConteos(benchmark::State& state)
{
    Grilla& g = grilla();
    for (auto _ : state) {
        state.PauseTiming();
        g.elegir(1, g.empezar().nombre);
        state.ResumeTiming();
        if (!g.contar())
            state.SkipWithError("un conteo no pasó");
        state.PauseTiming();
        g.g().cancelarEdicion();
        g.g().cancelarEdicion();
        state.ResumeTiming();
    }
}

void FilaConSuCamada(benchmark::State& state)
{
    Grilla& g = grilla();
    for (auto _ : state) {
        state.PauseTiming();
        g.elegir(1, g.empezar().nombre);
        g.contar();
        state.ResumeTiming();
        if (!g.g().confirmarFila())
            state.SkipWithError("la fila no se escribió");
    }
}

// Laying the farrowing grid out (its list of every present female), and a date typed on the heats
// tab (which refills the lists of females and sires for that date).
void DisposicionDelParto(benchmark::State& state)
{
    Grilla& g = grilla();
    for (auto _ : state)
        g.ventana.tabDatos_Click();
}

void FechaDeCalor(benchmark::State& state)
{
    grilla();
    frmDatos ventana;
    ventana.abrirPestana("Calores", "Calores y servicios");
    grid::DataGrid& g = *ventana.grdDatos;
    g.setRow(g.RecordCount());
    const QString hoy = QDate::currentDate().toString("dd/MM/yyyy");
    for (auto _ : state) {
        if (!(g.editarCelda(0) && g.terminarCelda(Variant(hoy))))
            state.SkipWithError("la fecha no pasó");
        state.PauseTiming();
        g.cancelarEdicion();
        g.cancelarEdicion();
        state.ResumeTiming();
    }
}

BENCHMARK(DisposicionDelParto)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(FechaDeCalor)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(EleccionDeLaCerda)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(CeldasDeConteos)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(FilaConSuCamada)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char** argv)
{
    // A question with a choice is answered as a user going on would; each one is counted.
    int preguntas = 0;
    dialogs::Guion::alPreguntar([&](const dialogs::Pregunta& p) {
        using namespace dialogs;
        const int botones = p.estilo & 7;
        if (p.tipo != QStringLiteral("MsgBox") || botones == vbOKOnly)
            return;
        if (++preguntas <= 3)
            std::fprintf(stderr, "Pregunta: %s\n", qPrintable(p.texto));
        Guion::encolar("MsgBox", Variant(botones == vbOKCancel      ? vbOK
                                         : botones == vbRetryCancel ? vbCancel
                                         : botones == vbAbortRetryIgnore ? vbIgnore
                                                                         : vbYes));
    });
    return banco::correr(argc, argv, [&](const banco::InformeConTiempos&) {
        if (banco::fincaPreparada())
            std::printf("Cerdas servidas desde su último parto: %zu\n", parturientas().size());
        std::printf("Preguntas respondidas: %d\n", preguntas);
    });
}
