#include "listings/CorridaListado.h"

#include "common/IDocumentoPrincipal.h"
#include "common/PunteroOcupado.h"
#include "common/paginas/VentanasInforme.h"
#include "common/paginas/frmInforme.h"
#include "common/paginas/frmListado.h"
#include "data/Trampa.h"
#include "data/VentanaModal.h"
#include "installations/frmLaboresFiltro.h"
#include "listings/AsignarFechasListados.h"
#include "listings/CFechasListados.h"
#include "listings/CatalogoListados.h"
#include "listings/EnvioAGrupo.h"
#include "listings/EscritoresListado.h"
#include "listings/CListado.h"
#include "listings/SeleccionCriterios.h"
#include "listings/TextosListado.h"
#include "listings/VariablesListado.h"
#include "listings/personalizado/CPersonalizado.h"
#include "listings/frmPeriodoProyContab.h"
#include "listings/frmPeriodoProyeccion.h"
#include "listings/frmReportes.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/web/PageView.h"

#include <QPushButton>
#include <set>

namespace basListados {

QPointer<frmListado> gFormListado;

namespace {

const QString Objeto = QStringLiteral("basListados");

// The procedures that build the work table of the special listings, and those that write their
// pages (each by its name in the writers' registry).
struct Especial {
    int numero;
    const char* tabla;     // builder of the work table; none when the page reads its own queries
    const char* pagina;    // writer of the page
    const char* titulo;    // caption of the window
};

const Especial kEspeciales[] = {
    {20, "TablaPesajes", "Pesajes", "Pesajes en un Período"},
    {10, nullptr, "ListProximosCalores", "Hembras en Celo"},
    {21, "TablaPreventiva", "PreventivaAplicar", "Medicina Preventiva (Por Aplicar)"},
    {26, nullptr, "ListProduccionPotreros", "Labores en Instalaciones"},
    {30, nullptr, "ValorInventario", "Valorización del Inventario Ganadero"},
    {34, "TablaCalendario", "CalendarioEventos", "Calendario de Eventos"},
    {102, nullptr, "ListInventarioHijos", "Inventario Hijos"},
};

struct Monitor {
    int numero;
    const char* procedimiento;
};

const Monitor kMonitores[] = {{49, "GraficoMonitorReprod"}, {50, "GraficoMonitorProd"}, {51, "GraficoMonitorPobla"},
                              {53, "GraficoMonitorPeso"},   {63, "GraficoMonitorPalp"}, {65, "GraficoMonitorMAst"},
                              {70, "GraficoITH"}};

const Especial* especial(int numero)
{
    for (const Especial& e : kEspeciales)
        if (e.numero == numero)
            return &e;
    return nullptr;
}

const char* monitor(int numero)
{
    for (const Monitor& m : kMonitores)
        if (m.numero == numero)
            return m.procedimiento;
    return nullptr;
}

bool sinDialogoDePeriodo(int numero)
{
    return numero == 25 || numero == 62 || numero == 79 || numero == 96 || numero == 101;
}

// The member catalogue lists members, not animals: the animal criteria would cut it by ids that
// are not its own.
bool sinCriterios(int numero)
{
    return numero == 38 || numero == 25 || numero == 26 || numero == 62 || numero == 77 || numero == 96 || numero == 101;
}

bool sinTotales(int numero)
{
    return numero == 2 || numero == 10 || numero == 34 || numero == 70;
}

// Set while the listing run dispatches listing 62: the history of the animal of
// `gIDAnimalHistoria`. The lot record dispatches 62 itself, after writing the lot's page.
bool g62DesdeCorrida = false;

frmListado* nuevaVentana(const QString& titulo)
{
    auto* frm = new frmListado();
    frm->setWindowTitle(titulo);
    gFormListado = frm;
    return frm;
}

void mostrarVentana(QWidget* ventana)
{
    if (auto* p = IDocumentoPrincipal::principal())
        p->mostrarVentana(ventana);
    else
        ventana->show();
}

// The period dialog of the listing, modal.
void pedirPeriodo(int numero)
{
    if (numero == 85 || numero == 88) {
        frmPeriodoProyContab contable;
        VentanaModal::mostrar(contable);
    } else {
        frmPeriodoProyeccion periodo;
        VentanaModal::mostrar(periodo);
    }
}

// The installation filter of the forage listings, registered by the drone analyses: it stores
// its own period and gives the chosen installations ("" when none), or sets `gCancelado`.
QString filtroForraje()
{
    const auto f = EscritoresListado::filtro(QStringLiteral("frmBromatologicoFiltro"));
    return f ? f() : QString();
}

} // namespace

bool ListadoDisponible(int numero)
{
    using namespace EscritoresListado;
    if (const char* m = monitor(numero)) {
        if (!existeProcedimiento(QString::fromLatin1(m)))
            return false;
    }
    if (const auto entrada = EntradaListado(numero)) {
        if (monitor(numero))
            return true;
        if (entrada->Funcion.isEmpty())
            return false;
        if ((numero == 96 || numero == 101) && !filtro(QStringLiteral("frmBromatologicoFiltro")))
            return false;
        return existe(entrada->Funcion);
    }
    if (monitor(numero))
        return true;
    if (const Especial* e = especial(numero))
        return (!e->tabla || existeProcedimiento(QString::fromLatin1(e->tabla))) && existeProcedimiento(QString::fromLatin1(e->pagina));
    switch (numero) {
    case 2:
        return existeProcedimiento(QStringLiteral("frmIncluidos")) && existeProcedimiento(QStringLiteral("ListHistoria"));
    case 62:
        return existeProcedimiento(QStringLiteral("ListHistoria"));
    case 35:
        return true;
    case 106:
        return true;
    case 69:
        return existeProcedimiento(QStringLiteral("PersonalizadoAnova"));
    default:
        return false;
    }
}

void GenerarTabla(int numero)
{
    Trampa t(QStringLiteral("GenerarTabla"), Objeto);
    gFiltroInforme = true;
    LlenarDiccionarioListados();
    if (const auto entrada = EntradaListado(numero)) {
        t.paso(1, [&] { gPersonalizado().GeneraTabla(entrada->NombreVista); });
        return;
    }
    if (numero == 30) {
        t.paso(2, [] { gPersonalizado().GeneraTabla(QStringLiteral("vw_ListValorInventario")); });
        return;
    }
    if (const Especial* e = especial(numero); e && e->tabla) {
        t.paso(3, [&] { EscritoresListado::llamarProcedimiento(QString::fromLatin1(e->tabla)); });
        return;
    }
    if (numero == 2 || numero == 10 || numero == 26 || numero == 33)
        return;
    // Any other number builds nothing: the work table stays as the previous listing left it.
    gFiltroInforme = false;
}

void GenerarListado(int numero)
{
    Trampa t(QStringLiteral("GenerarListado"), Objeto);
    PunteroOcupado puntero;
    gFiltroInforme = true;
    LlenarDiccionarioListados();
    const auto terminar = [] { gFiltroInforme = false; };
    if (const auto entrada = EntradaListado(numero)) {
        // The page is written first: the window shows `Informe.htm` when it is made.
        if (t.paso(1, [&] { EscritoresListado::llamar(entrada->Funcion, entrada->TituloForm); }))
            t.paso(2, [&] { nuevaVentana(entrada->TituloForm); });
        return terminar();
    }
    if (const Especial* e = especial(numero)) {
        if (t.paso(3, [&] { EscritoresListado::llamarProcedimiento(QString::fromLatin1(e->pagina)); }))
            t.paso(4, [&] { nuevaVentana(QString::fromUtf8(e->titulo)); });
        return terminar();
    }
    switch (numero) {
    case 2:
        t.paso(5, [] {
            // The picker sets `gCancelado` when the user cancels it; nothing is written then.
            EscritoresListado::llamarProcedimiento(QStringLiteral("frmIncluidos"));
            if (gCancelado)
                return;
            EscritoresListado::llamarProcedimiento(QStringLiteral("ListHistoria"));
            nuevaVentana(QStringLiteral("Historial de cada Animal"));
        });
        break;
    case 62:
        if (g62DesdeCorrida) {
            if (t.paso(6, [] { EscritoresListado::llamarProcedimiento(QStringLiteral("ListHistoria")); }))
                nuevaVentana(QStringLiteral("Historial de cada Animal"));
        } else if (gFormListado) {
            // The lot record wrote the lot's page itself: only the caption is its.
            gFormListado->setWindowTitle(QStringLiteral("Historial de cada Lote"));
        }
        break;
    case 33:
        t.paso(7, [] {
            frmInforme* informe = nullptr;
            basFunciones::MostrarFrmInforme(informe, QStringLiteral("Kardex_lista_3.htm"));
        });
        break;
    case 35:
        if (gFormatoExcel) {
            t.paso(8, [] { EscritoresListado::llamarProcedimiento(QStringLiteral("ExcelPersonalizado")); });
        } else if (t.paso(9, [] { gPersonalizado().Imprimir(); })) {
            frmListado* frm = nuevaVentana(QStringLiteral("Personalizado"));
            frm->cmdEnviarAGrupo->setVisible(true);
            EnvioAGrupo::conectar(frm);
        }
        break;
    case 69:
        t.paso(10, [] { EscritoresListado::llamarProcedimiento(QStringLiteral("PersonalizadoAnova")); });
        break;
    case 106:
        // The numbers behind a chart, on a farm of animals too: its chart reporters show them as a
        // listing like those of a farm of lots (there the catalogue names the writer).
        if (t.paso(11, [] { CListado::ListSerieGrafica(QStringLiteral("Series gráficas")); }))
            nuevaVentana(QStringLiteral("Series gráficas"));
        break;
    default:
        break;
    }
    terminar();
}

frmListado* MostrarListado(int numero)
{
    gFormListado = nullptr;
    GenerarListado(numero);
    if (gFormListado)
        mostrarVentana(gFormListado);
    return gFormListado;
}

void PasosListados(int numero)
{
    Trampa t(QStringLiteral("PasosListados"), Objeto);
    if (!ListadoDisponible(numero)) {
        dialogs::MsgBox(EscritoresListado::mensajeNoDisponible(numero), dialogs::vbOKOnly | dialogs::vbInformation);
        return;
    }
    PunteroOcupado puntero;
    gCancelado = false;
    gNumeroListado = static_cast<short>(numero);
    if (!sinDialogoDePeriodo(numero) && !t.paso(1, [&] { pedirPeriodo(numero); }))
        return;
    QString labores, potreros;
    if (numero == 25 && !t.paso(2, [&] {
            frmLaboresFiltro filtro;
            VentanaModal::mostrar(filtro);
            labores = filtro.sIdLabores;
            potreros = filtro.sIdPotreros;
        }))
        return;
    // The calendar looks 31 days further; the move is stored even when the dialog was cancelled.
    if (numero == 34 && !t.paso(3, [] {
            CFechasListados& f = CFechasListados::Instancia();
            basFunciones::AsignarFechasListados(f.Proyeccion(), f.Inicial(), f.Final().addDays(31));
        }))
        return;
    if ((numero == 96 || numero == 101) && !t.paso(4, [&] { potreros = filtroForraje(); }))
        return;
    if (gCancelado)
        return;
    if (!t.paso(5, [&] { GenerarTabla(numero); }))
        return;
    if (numero == 25)
        FiltrarLabores(labores, potreros);
    if (numero == 96 || numero == 101)
        FiltrarPotreros(potreros);
    if (!sinCriterios(numero)) {
        // The wizard cuts a work table that this listing built; without one there is nothing to cut.
        if (gFiltroListado && gFiltroInforme) {
            if (!t.paso(6, [] {
                    frmReportes asistente;
                    VentanaModal::mostrar(asistente);
                }))
                return;
            if (gCancelado)
                return;
        } else if (!t.paso(7, [] {
                       SeleccionCriterios::GenerarSeleccionados(1);
                       SeleccionCriterios::FiltrarPersonalizado(1);
                   })) {
            return;
        }
    }
    if (!sinTotales(numero) && !t.paso(8, [] { gPersonalizado().LlenarTotales(QString()); }))
        return;
    if (const char* m = monitor(numero)) {
        // A chart monitor draws its own window: no page, no listing window.
        t.paso(9, [&] { EscritoresListado::llamarProcedimiento(QString::fromLatin1(m)); });
        gFiltroInforme = false;
        return;
    }
    gFormListado = nullptr;
    g62DesdeCorrida = numero == 62;
    t.paso(10, [&] { GenerarListado(numero); });
    g62DesdeCorrida = false;
    if (gCancelado || !gFormListado)
        return;
    t.paso(11, [] { mostrarVentana(gFormListado); });
}

} // namespace basListados
