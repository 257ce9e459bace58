// The listing commands: each hands its listing number to the listing run, which asks the
// period, builds the work table, applies the criteria, writes the page and shows it. A command
// whose listing the program cannot write yet stays disabled.
#include "shell/frmPrincipal.h"

#include "data/Trampa.h"
#include "listings/CorridaListado.h"
#include "listings/EscritoresListado.h"
#include "shell/ClicListado.h"

#include <QHash>

namespace {

// The commands that pass their argument on as the listing number.
const char* const kFamilia[] = {
    "mnuLiAlim_Click",         "mnuLiTransEntrantes_Click", "mnuLiTransSalientes_Click", "mnuLiPyNP_Click",
    "mnuLiRep_Click",          "mnuLiOPUHembSincr_Click",   "mnuLiOPUSesiones_Click",    "mnuLiOPUFiv_Click",
    "mnuLiOPUPalpaciones_Click", "mnuLiOPUGeneral_Click",   "mnuLiProd_Click",           "mnuLiProdc_Click",
    "mnuLiSalu_Click",         "mnuLiAbor_Click",           "mnuLiCalendario_Click",     "mnuLiProductividad_Click",
};

// The commands of one fixed listing.
const QHash<QByteArray, int>& fijos()
{
    static const QHash<QByteArray, int> h = {
        {"mnuLiEpdAcc_Click", 43},       {"mnuLiLluvias_Click", 77},    {"mnuLiMonitorReprod_Click", 49},
        {"mnuLiMonitorPobla_Click", 51}, {"mnuLiMonitorPeso_Click", 53}, {"mnuLiMonitorPalp_Click", 63},
        {"mnuLiMonitorMastitis_Click", 65},
    };
    return h;
}

// The population command's two listings written without the listing run.
const QHash<int, QString>& directos()
{
    static const QHash<int, QString> h = {{36, QStringLiteral("ListTrazabilidad")}, {52, QStringLiteral("ListIdentificaciones")}};
    return h;
}

const QString kOrdinales = QStringLiteral("GenerarOrdinalReceptoras");
// The milk market's own filter window, which builds its work table and shows listing 44.
const QString kFiltroLeche = QStringLiteral("frmFiltroLeche");

} // namespace

std::optional<bool> frmPrincipal::listadoDisponible(const QByteArray& manejador, int argumento)
{
    if (fijos().contains(manejador))
        return basListados::ListadoDisponible(fijos().value(manejador));
    if (manejador == "mnuLiPobla_Click") {
        if (directos().contains(argumento))
            return EscritoresListado::existeProcedimiento(directos().value(argumento));
        return basListados::ListadoDisponible(argumento);
    }
    if (manejador == "mnuLiMerLeche_Click")
        return EscritoresListado::existeProcedimiento(kFiltroLeche) && basListados::ListadoDisponible(44);
    if (manejador == "mnuLiOPUTransferencias_Click" || manejador == "mnuLiOPUDenuncio_Click")
        return EscritoresListado::existeProcedimiento(kOrdinales) && basListados::ListadoDisponible(argumento);
    for (const char* m : kFamilia)
        if (manejador == m)
            return basListados::ListadoDisponible(argumento);
    return std::nullopt;
}

void frmPrincipal::correrListado(const char* manejador, int numero)
{
    Trampa t(QString::fromLatin1(manejador), QStringLiteral("frmPrincipal"));
    t.paso(1, [&] { basListados::PasosListados(numero); });
}

#define LISTADO_CON_INDICE(nombre) \
    void frmPrincipal::nombre(short& Index) { correrListado(#nombre, Index); }
#define LISTADO_FIJO(nombre) \
    void frmPrincipal::nombre() { correrListado(#nombre, fijos().value(#nombre)); }

LISTADO_CON_INDICE(mnuLiAlim_Click)
LISTADO_CON_INDICE(mnuLiTransEntrantes_Click)
LISTADO_CON_INDICE(mnuLiTransSalientes_Click)
LISTADO_CON_INDICE(mnuLiPyNP_Click)
LISTADO_CON_INDICE(mnuLiRep_Click)
LISTADO_CON_INDICE(mnuLiOPUHembSincr_Click)
LISTADO_CON_INDICE(mnuLiOPUSesiones_Click)
LISTADO_CON_INDICE(mnuLiOPUFiv_Click)
LISTADO_CON_INDICE(mnuLiOPUPalpaciones_Click)
LISTADO_CON_INDICE(mnuLiOPUGeneral_Click)
LISTADO_CON_INDICE(mnuLiProd_Click)
LISTADO_CON_INDICE(mnuLiProdc_Click)
LISTADO_CON_INDICE(mnuLiSalu_Click)
LISTADO_CON_INDICE(mnuLiAbor_Click)
LISTADO_CON_INDICE(mnuLiCalendario_Click)
LISTADO_CON_INDICE(mnuLiProductividad_Click)
LISTADO_FIJO(mnuLiEpdAcc_Click)
LISTADO_FIJO(mnuLiLluvias_Click)
LISTADO_FIJO(mnuLiMonitorReprod_Click)
LISTADO_FIJO(mnuLiMonitorPobla_Click)
LISTADO_FIJO(mnuLiMonitorPeso_Click)
LISTADO_FIJO(mnuLiMonitorPalp_Click)
LISTADO_FIJO(mnuLiMonitorMastitis_Click)

void frmPrincipal::mnuLiPobla_Click(short& Index)
{
    Trampa t(QStringLiteral("mnuLiPobla_Click"), QStringLiteral("frmPrincipal"));
    // Traceability and identifications are written directly, without the period and criteria.
    if (directos().contains(Index)) {
        t.paso(1, [&] { EscritoresListado::llamarProcedimiento(directos().value(Index)); });
        return;
    }
    t.paso(2, [&] { basListados::PasosListados(Index); });
}

void frmPrincipal::mnuLiOPUTransferencias_Click(short& Index)
{
    Trampa t(QStringLiteral("mnuLiOPUTransferencias_Click"), QStringLiteral("frmPrincipal"));
    // The listing shows the recipients' current numbering; a failed numbering is followed by it.
    t.paso(1, [] { EscritoresListado::llamarProcedimiento(kOrdinales); });
    t.paso(2, [&] { basListados::PasosListados(Index); });
}

void frmPrincipal::mnuLiOPUDenuncio_Click(short& Index)
{
    Trampa t(QStringLiteral("mnuLiOPUDenuncio_Click"), QStringLiteral("frmPrincipal"));
    t.paso(1, [] { EscritoresListado::llamarProcedimiento(kOrdinales); });
    t.paso(2, [&] { basListados::PasosListados(Index); });
}

void frmPrincipal::mnuLiMerLeche_Click(short&)
{
    Trampa t(QStringLiteral("mnuLiMerLeche_Click"), QStringLiteral("frmPrincipal"));
    t.paso(1, [] { EscritoresListado::llamarProcedimiento(kFiltroLeche); });
}

void frmPrincipal::m_docHTML_onclick(const web::Elemento& origen)
{
    Trampa t(QStringLiteral("m_docHTML_onclick"), QStringLiteral("frmPrincipal"));
    t.paso(1, [&] { ClicListado::atender(ClicListado::leer(origen)); });
}
