// The history listings make themselves known: to the listing run (the picker and page of the
// animal history, the offspring inventory, the traceability listing) and to the record windows,
// which reach them by name without linking the listings: the animal window its history panel
// ("HistoriaAnimal": IDAnimal, panel) and offspring listing ("InventarioHijos": IDAnimal), the
// lot card its history command ("HistoriaLote": IDLote).
#include "listings/RegistroListados.h"

#include "animals/EstadoVentanaAnimal.h"
#include "farm/VentanasVecinas.h"
#include "listings/EscritoresListado.h"
#include "listings/historia/HistoriaAnimal.h"
#include "listings/historia/HistoriaLote.h"
#include "listings/historia/InventarioHijos.h"
#include "listings/historia/ListadoTrazabilidad.h"
#include "listings/historia/frmIncluidos.h"
#include "platform/web/PageView.h"

#include <QVBoxLayout>
#include <QWidget>

namespace historia {

namespace {

// The animal window's history panel: the page of the animal in its own browser, made the first
// time it is needed.
void mostrarHistoriaEnPanel(const QVariantMap& argumentos)
{
    basListados::ListHistoria(argumentos.value(QStringLiteral("IDAnimal")).toInt());
    auto* panel = qobject_cast<QWidget*>(argumentos.value(QStringLiteral("panel")).value<QObject*>());
    if (!panel)
        return;
    auto* web = panel->findChild<web::PageView*>(QStringLiteral("webHistoria"));
    if (!web) {
        web = new web::PageView(panel);
        web->setObjectName(QStringLiteral("webHistoria"));
        auto* capa = panel->layout() ? panel->layout() : new QVBoxLayout(panel);
        capa->setContentsMargins(0, 0, 0, 0);
        capa->addWidget(web);
    }
    web->navegar(web::PageView::urlPaginaPrograma(QStringLiteral("Informe.htm")));
}

} // namespace

void registrarEscritores()
{
    using namespace EscritoresListado;
    registrarProcedimiento(QStringLiteral("frmIncluidos"), &frmIncluidos::Elegir);
    registrarProcedimiento(QStringLiteral("ListHistoria"), [] { basListados::ListHistoria(gIDAnimalHistoria); });
    registrarProcedimiento(QStringLiteral("ListInventarioHijos"), &basListados::ListInventarioHijos);
    registrarProcedimiento(QStringLiteral("ListTrazabilidad"), &basListados::ListTrazabilidad);
    VentanasVecinas::registrar(QStringLiteral("HistoriaAnimal"), mostrarHistoriaEnPanel);
    VentanasVecinas::registrar(QStringLiteral("HistoriaLote"), [](const QVariantMap& argumentos) {
        ImprimirHistoriaLote(argumentos.value(QStringLiteral("IDLote")).toInt());
    });
    VentanasVecinas::registrar(QStringLiteral("InventarioHijos"), [](const QVariantMap& argumentos) {
        MostrarInventarioHijos(argumentos.value(QStringLiteral("IDAnimal")).toInt());
    });
}

} // namespace historia
