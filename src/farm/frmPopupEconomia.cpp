// The items of the economy tree's menus: they act on the selected node of the parameters
// window's economy tree, write the chart of accounts and adjust the tree in place.
#include "farm/frmPopup.h"

#include "data/Trampa.h"
#include "farm/ArbolEconomia.h"
#include "farm/ImagenesArbol.h"
#include "platform/controls/TreeView.h"
#include "platform/dialogs/MsgBox.h"

#include <QApplication>
#include <QPalette>

namespace {

const QString Objeto = QStringLiteral("frmPopup");
const QString Adicionar = QStringLiteral("Adicionar");
const QString Error = QStringLiteral("Error");
const QString Economia = QStringLiteral("Economia");

// The tree's selected node and its key; none when there is no tree or no selection.
QTreeWidgetItem* nodoSeleccionado(controls::TreeView* arbol, QString& clave)
{
    if (!arbol)
        return nullptr;
    clave = arbol->SelectedItem();
    return arbol->Nodo(clave);
}

} // namespace

void frmPopup::mnuNewActiv_Click()
{
    Trampa t(QStringLiteral("mnuNewActiv_Click"), Objeto);
    const QString nombre = dialogs::InputBox(QStringLiteral("Escriba el nombre de la nueva actividad"), Adicionar);
    if (nombre.isEmpty() || !tvwEconomia)
        return;
    bool existe = false;
    if (!t.paso(0, [&] { existe = ArbolEconomia::existeActividad(nombre); }))
        return;
    if (existe) {
        dialogs::MsgBox(QStringLiteral("Esa actividad ya está registrada"), dialogs::vbOKOnly, Error);
        return;
    }
    int id = 0;
    if (!t.paso(0, [&] { id = ArbolEconomia::agregarActividad(nombre); }))
        return;
    t.paso(0, [&] {
        // Its types and concepts appear with the next build of the tree.
        ImagenesArbol::asignar(tvwEconomia->Add(QString(), QStringLiteral("A") + QString::number(id), nombre),
                               QStringLiteral("VerdeCerrado"));
    });
}

void frmPopup::mnuEconoAdd_Click()
{
    Trampa t(QStringLiteral("mnuEconoAdd_Click"), Objeto);
    if (!tvwEconomia)
        return;
    const QString nombre = dialogs::InputBox(QStringLiteral("Escriba el nombre del nuevo item"), Adicionar);
    if (nombre.isEmpty())
        return;
    t.paso(0, [&] {
        const QString concepto = tvwEconomia->SelectedItem();
        QTreeWidgetItem* nodo = tvwEconomia->Nodo(concepto);
        if (!nodo)
            return;
        // Only the items of this concept under this activity, exactly as written.
        for (int i = 0; i < nodo->childCount(); ++i)
            if (nodo->child(i)->text(0) == nombre) {
                dialogs::MsgBox(QStringLiteral("Nombre duplicado"), dialogs::vbOKOnly, Error);
                return;
            }
        ArbolEconomia::agregarRubro(ArbolEconomia::leerClave(concepto), nombre);
        ImagenesArbol::asignar(tvwEconomia->Add(concepto, concepto + QStringLiteral("I") + nombre, nombre),
                               QStringLiteral("VerdeCerrado"));
    });
}

void frmPopup::mnuEconoDelete_Click()
{
    Trampa t(QStringLiteral("mnuEconoDelete_Click"), Objeto);
    QString clave;
    QTreeWidgetItem* nodo = nodoSeleccionado(tvwEconomia, clave);
    if (!nodo)
        return;
    t.paso(0, [&] {
        switch (ArbolEconomia::eliminarRubro(ArbolEconomia::leerClave(clave))) {
        case ArbolEconomia::Eliminacion::Obligatorio:
            dialogs::MsgBox(QStringLiteral("No se puede eliminar. Cerdas descarte es un rubro obligatorio."), dialogs::vbOKOnly,
                            Economia);
            return;
        case ArbolEconomia::Eliminacion::ConMovimientos:
            dialogs::MsgBox(QStringLiteral("No se puede eliminar el rubro ya que existen registros de transacciones "
                                           "asociados a este."),
                            dialogs::vbOKOnly, Economia);
            return;
        case ArbolEconomia::Eliminacion::NoExiste:
            return;
        case ArbolEconomia::Eliminacion::Eliminado:
            break;
        }
        if (QTreeWidgetItem* concepto = nodo->parent(); concepto && concepto->childCount() == 1)
            concepto->setExpanded(false);
        tvwEconomia->Remove(clave);
    });
}

void frmPopup::cambiarActividad(bool activar, const QString& procedimiento)
{
    Trampa t(procedimiento, Objeto);
    QString clave;
    QTreeWidgetItem* nodo = nodoSeleccionado(tvwEconomia, clave);
    if (!nodo)
        return;
    t.paso(0, [&] {
        ArbolEconomia::activarActividad(ArbolEconomia::leerClave(clave).actividad, activar);
        const QPalette paleta = QApplication::palette();
        if (activar) {
            tvwEconomia->setForeColor(clave, paleta.color(QPalette::ButtonText));
            ImagenesArbol::asignar(nodo, QStringLiteral("VerdeCerrado"), ImagenesArbol::imagenExpandida(nodo));
        } else {
            tvwEconomia->setForeColor(clave, paleta.color(QPalette::Disabled, QPalette::Text));
            ImagenesArbol::asignar(nodo, QStringLiteral("GrisCerrado"), ImagenesArbol::imagenExpandida(nodo));
            nodo->setExpanded(false);
        }
    });
}

void frmPopup::mnuEnableActivity_Click()
{
    cambiarActividad(true, QStringLiteral("mnuEnableActivity_Click"));
}

void frmPopup::mnuDisableActivity_Click()
{
    cambiarActividad(false, QStringLiteral("mnuDisableActivity_Click"));
}
