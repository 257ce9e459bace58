// How long the data-entry grid takes over one farrowing row on a farm of 5,000 sows with ten
// years of history (about 24 cycles each: service, pregnancy check, farrowing with its litter,
// first milk record, litter weaning and dry-off): picking the sow (her farrowings, the interval,
// the parity, the sire of her last service), typing the four counts cell by cell, and leaving
// the row (its checks, the litter's id and breed, the first milk record and the write of the
// farrowing with its litter); and, for scale, laying the grid out with its list of every female
// and a date typed on the heats tab, which refills its lists. The grid is driven through its
// events as the user drives it.
#include "ApoyoBanco.h"
#include "data/ConexionFinca.h"
#include "entrygrid/frmDatos.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/fs/AppPaths.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int Cerdas = 5000;
constexpr int Ciclo = 152;
const char* Clave = "clave-de-banco";

QString rutaFinca()
{
    return banco::carpeta().path() + "/grilla.fin";
}

QString nombre(int i) { return QStringLiteral("Cerda %1").arg(i, 5, 10, QLatin1Char('0')); }
int numero(int i) { return 1000 * (i + 1); }

void prepararFinca()
{
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    QFile::remove(rutaFinca());
    if (!QFile::copy(QStringLiteral(HATORIS_PLANTILLA), rutaFinca())) {
        std::fprintf(stderr, "No se pudo copiar la plantilla %s\n", HATORIS_PLANTILLA);
        std::exit(1);
    }
    QFile::setPermissions(rutaFinca(), QFile::ReadOwner | QFile::WriteOwner);
    auto c = db::Conexion::abrir(rutaFinca(), Clave);
    const QDate hoy = QDate::currentDate();
    const QDate inicio = hoy.addYears(-10);
    const int verraco = 999;
    c->ejecutarScript("BEGIN");
    c->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('DiasGestacion', '114')");
    c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Rep, Presente) VALUES (?, 'Verraco', 0, ?, -1, -1)",
                {verraco, Fecha::crear(inicio.addYears(-1))});
    int camada = 0;
    for (int i = 0; i < Cerdas; ++i) {
        const int id = numero(i);
        c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, Rep, Presente) VALUES (?, ?, -1, ?, -1, -1)",
                    {id, nombre(i), Fecha::crear(inicio.addYears(-1))});
        c->ejecutar("INSERT INTO Partos (IDAnimal, IDParto) VALUES (?, 0)", {id});
        int paridad = 0;
        for (QDate parto = inicio.addDays(i % 60); parto < hoy.addDays(-160); parto = parto.addDays(Ciclo)) {
            ++paridad;
            const QDate servicio = parto.addDays(-114);
            c->ejecutar("INSERT INTO CaloresServicios (IDAnimal, IDToro, Fecha, EsServicio) VALUES (?, ?, ?, -1)",
                        {id, verraco, Fecha::crear(servicio)});
            c->ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (?, ?, 30)", {id, Fecha::crear(servicio.addDays(30))});
            c->ejecutar("INSERT INTO Partos (IDAnimal, IDParto, IDObservacion, Fecha) VALUES (?, ?, 1, ?)", {id, paridad, Fecha::crear(parto)});
            c->ejecutar("INSERT INTO Camada (IDCamada, IDAnimal, IDParto, Nacidos, Momias, Mortinatos, NacidosVivos, FechaCamada, IDPadre) "
                        "VALUES (?, ?, ?, 12, 0, 1, 11, ?, ?)",
                        {++camada, id, paridad, Fecha::crear(parto), verraco});
            c->ejecutar("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, EsPrimero) VALUES (?, ?, 1, -1)", {id, Fecha::crear(parto)});
            c->ejecutar("INSERT INTO DesteteCamada (IDAnimal, IDCamada, FechaDestete, NumeroLechonesDestetos) VALUES (?, ?, ?, 10)",
                        {id, camada, Fecha::crear(parto.addDays(21))});
            c->ejecutar("INSERT INTO Secado (IDAnimal, Fecha, DiasLactancia) VALUES (?, ?, 21)", {id, Fecha::crear(parto.addDays(21))});
        }
        // The current cycle: served 114 days ago, found pregnant.
        c->ejecutar("INSERT INTO CaloresServicios (IDAnimal, IDToro, Fecha, EsServicio) VALUES (?, ?, ?, -1)",
                    {id, verraco, Fecha::crear(hoy.addDays(-114))});
        c->ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion) VALUES (?, ?, 30)", {id, Fecha::crear(hoy.addDays(-84))});
    }
    c->ejecutarScript("COMMIT");
    c->cerrar();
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
    // A new row dated today, up to the sow.
    void empezar()
    {
        g().setRow(g().RecordCount());
        escribir(0, QDate::currentDate().toString("dd/MM/yyyy"));
    }
    bool contar()
    {
        return escribir(3, "12") && escribir(6, "11") && escribir(5, "1") && escribir(4, "0");
    }
};

Grilla& grilla()
{
    static Grilla* g = [] {
        prepararFinca();
        gClaveBaseDatos = Clave;
        ConexionFinca::abrir(rutaFinca());
        return new Grilla();
    }();
    return *g;
}

void EleccionDeLaCerda(benchmark::State& state)
{
    Grilla& g = grilla();
    for (auto _ : state) {
        state.PauseTiming();
        g.empezar();
        state.ResumeTiming();
        if (!g.elegir(1, nombre(g.siguiente % Cerdas)))
            state.SkipWithError("la cerda no se pudo elegir");
        state.PauseTiming();
        g.g().cancelarEdicion();
        g.g().cancelarEdicion();
        ++g.siguiente;
        state.ResumeTiming();
    }
}

void CeldasDeConteos(benchmark::State& state)
{
    Grilla& g = grilla();
    for (auto _ : state) {
        state.PauseTiming();
        g.empezar();
        g.elegir(1, nombre(g.siguiente % Cerdas));
        state.ResumeTiming();
        if (!g.contar())
            state.SkipWithError("un conteo no pasó");
        state.PauseTiming();
        g.g().cancelarEdicion();
        g.g().cancelarEdicion();
        ++g.siguiente;
        state.ResumeTiming();
    }
}

void FilaConSuCamada(benchmark::State& state)
{
    Grilla& g = grilla();
    for (auto _ : state) {
        state.PauseTiming();
        g.empezar();
        g.elegir(1, nombre(g.siguiente % Cerdas));
        g.contar();
        state.ResumeTiming();
        if (!g.g().confirmarFila())
            state.SkipWithError("la fila no se escribió");
        state.PauseTiming();
        ++g.siguiente;
        state.ResumeTiming();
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
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fs::AppPaths::establecerCarpetaPrograma(banco::carpeta().path());
    dialogs::Guion::activar(true);
    int preguntas = 0;
    dialogs::Guion::alInesperado([&](const dialogs::Pregunta& p) {
        if (++preguntas <= 3)
            std::fprintf(stderr, "Pregunta: %s\n", qPrintable(p.texto));
    });
    benchmark::Initialize(&argc, argv);
    banco::InformeConTiempos informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    if (preguntas)
        std::fprintf(stderr, "%d preguntas sin respuesta\n", preguntas);
    return 0;
}
