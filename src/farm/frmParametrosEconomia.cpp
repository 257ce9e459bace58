// The "PUC" tab: the tree of economic activities, account types, concepts and items, rebuilt
// each time the tab is chosen, with the context menus that the menu host pops over it.
#include "farm/frmParametros.h"

#include "data/Trampa.h"
#include "farm/ArbolEconomia.h"
#include "farm/ImagenesArbol.h"
#include "farm/frmParametrosControles.h"
#include "farm/frmPopup.h"
#include "platform/controls/TreeView.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/MsgBox.h"

#include <QApplication>
#include <QPalette>
#include <QVBoxLayout>

namespace {

const QString Objeto = QStringLiteral("frmParametros");

} // namespace

void frmParametros::crearPanelEconomia(QWidget* panel)
{
    m_c->tvwEconomia = new controls::TreeView(panel);
    m_c->tvwEconomia->setObjectName(QStringLiteral("tvwEconomia"));
    m_c->tvwEconomia->viewport()->installEventFilter(this);
    ImagenesArbol::preparar(*m_c->tvwEconomia);
    connect(m_c->tvwEconomia, &QTreeWidget::itemExpanded, this, &frmParametros::tvwEconomia_Expand);
    auto* capa = new QVBoxLayout(panel);
    capa->addWidget(m_c->tvwEconomia);
}

void frmParametros::ArmaArbol()
{
    Trampa t(QStringLiteral("ArmaArbol"), Objeto);
    std::vector<ArbolEconomia::Nodo> nodos;
    if (!t.paso(0, [&] { nodos = ArbolEconomia::nodos(); }))
        return;
    controls::TreeView& arbol = *m_c->tvwEconomia;
    arbol.Clear();
    const QColor gris = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
    for (const auto& n : nodos) {
        // A second item of one name under one concept is refused by the tree: the handler
        // decides whether the build goes on without it.
        if (!t.paso(0, [&] {
                const bool rubro = ArbolEconomia::tipoDeClave(n.clave) == ArbolEconomia::Tipo::Rubro;
                QTreeWidgetItem* nodo = arbol.Add(n.padre, n.clave, n.texto);
                ImagenesArbol::asignar(nodo, n.deshabilitada ? QStringLiteral("GrisCerrado") : QStringLiteral("VerdeCerrado"),
                                       rubro ? QString() : QStringLiteral("VerdeAbierto"));
                if (n.deshabilitada)
                    arbol.setForeColor(n.clave, gris);
            }))
            return;
    }
}

void frmParametros::tvwEconomia_MouseDown(int boton, const QPoint& punto)
{
    if (boton != 2)
        return;
    Trampa t(QStringLiteral("tvwEconomia_MouseDown"), Objeto);
    t.paso(0, [&] {
        controls::TreeView& arbol = *m_c->tvwEconomia;
        frmPopup& host = frmPopup::compartido();
        host.tvwEconomia = &arbol;
        const QPoint global = arbol.viewport()->mapToGlobal(punto);
        const QString clave = arbol.HitTest(punto);
        if (clave.isEmpty()) {
            host.PopupMenu(QStringLiteral("mnuNuevActiv"), global);
            return;
        }
        switch (ArbolEconomia::tipoDeClave(clave)) {
        case ArbolEconomia::Tipo::Rubro:
            arbol.setSelectedItem(clave);
            host.PopupMenu(QStringLiteral("mnuDelete"), global);
            break;
        case ArbolEconomia::Tipo::Concepto:
            arbol.setSelectedItem(clave);
            host.PopupMenu(QStringLiteral("mnuAdd"), global);
            break;
        case ArbolEconomia::Tipo::TipoCuenta:
            break;
        case ArbolEconomia::Tipo::Actividad:
            arbol.setSelectedItem(clave);
            // The node's picture tells a disabled activity.
            host.PopupMenu(ImagenesArbol::imagen(arbol.Nodo(clave)) == QLatin1String("GrisCerrado")
                               ? QStringLiteral("mnuEconActivate")
                               : QStringLiteral("mnuEconDeactivate"),
                           global);
            break;
        }
    });
}

void frmParametros::tvwEconomia_Expand(QTreeWidgetItem* nodo)
{
    if (ImagenesArbol::imagen(nodo) != QLatin1String("GrisCerrado"))
        return;
    nodo->setExpanded(false);
    dialogs::MsgBox(QStringLiteral("La actividad esta desactivada. No se puede expandir"));
}
