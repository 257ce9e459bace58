// The never-shown host of the program's context menus. A window that wants a context menu
// hands itself to the host (the installations window, the groups editor, the stored-listing
// dialog, the parameters window's economy tree, the notes tree), sets `itmX` to the list item
// under the pointer where the menu reads one, and pops one of the host's menus or submenus. An
// item either acts by itself (opens a record window, runs a listing, changes a group
// membership, deletes a stored listing, retires or filters an installation, starts a transfer,
// edits the economy tree or the notes) or only reports the choice through `MenuPopUp`, which
// the window owning that host instance answers.
//
// One shared host serves most windows; the fattening-mode installations behaviour and the
// wizards make hosts of their own. The handlers of the economy tree and of the notes are in
// frmPopupEconomia.cpp and frmPopupAnotaciones.cpp, the transfer in frmPopupTransferencia.cpp.
#pragma once

#include "platform/core/Variant.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <optional>

class QAction;
class QMenu;
class IVentanaGrupos;
class IVentanaListados;
class IVentanaPotreros;
namespace controls {
class TreeView;
}

// A list item as the menus read it.
struct ElementoLista {
    QString Key;
    QString Text;
    Variant Tag;
};

class frmPopup : public QObject {
    Q_OBJECT
public:
    explicit frmPopup(QObject* parent = nullptr);
    ~frmPopup() override;

    // The host shared by the installations window (breeding farm), the groups editor, the
    // stored-listing dialog, the economy tree and the notes tree; it lives while the program runs.
    static frmPopup& compartido();

    // A top-level menu or a submenu, and an item, by control name; none when there is none.
    QMenu* menu(const QString& nombre) const;
    QAction* item(const QString& nombre) const;
    // The captions of a menu's items in their order ("-" for a separator line).
    QStringList items(const QString& menu) const;

    // Pops a menu at a point of the screen and runs the item chosen. Under the test script the
    // question is of kind "Menu" (text: the menu's control name) and its answer names the item
    // chosen; an empty answer, or an item that is not enabled in that menu, chooses nothing.
    void PopupMenu(const QString& menu, const QPoint& posicion);

    // The list item under the pointer, set by the popping window just before it pops.
    std::optional<ElementoLista> itmX;
    // The window that popped the menu last, of each kind (the window clears it when it closes).
    IVentanaPotreros* ventanaPotreros = nullptr;
    IVentanaGrupos* ventanaGrupos = nullptr;
    IVentanaListados* ventanaListados = nullptr;
    QPointer<controls::TreeView> tvwEconomia;
    QPointer<controls::TreeView> trvListaTemas;

    // Installation items.
    void mnuPoNuevo_Click();
    void mnuPoBorrar_Click();
    void mnuFiltroPotrero_Click();
    void mnuPoPropiedades_Click();
    // Animal items.
    void mnuAnNuevo_Click();
    void mnuAnPropiedades_Click();
    void mnuAnSalidas_Click();
    void mnuAnSalud_Click();
    void mnuAnServicios_Click();
    void mnuAnListado_Click();
    void mnuTransferir_Click();
    // Stored listings.
    void mnuLiElimina_Click();
    void mnuLiPropiedades_Click();
    // Groups.
    void mnuNuevoGrupo_Click();
    void mnuGruposFichaAnimal_Click();
    void mnuGruposAnimalFichaAnimal_Click();
    void mnuAnimalSacarGrupo_Click();
    void mnuAnimaBorrarGrupo_Click();
    // The economy tree (frmPopupEconomia.cpp).
    void mnuNewActiv_Click();
    void mnuEconoAdd_Click();
    void mnuEconoDelete_Click();
    void mnuEnableActivity_Click();
    void mnuDisableActivity_Click();
    // The notes tree (frmPopupAnotaciones.cpp).
    void mnuTemaAdicionar_Click();
    void mnuTemaEliminar_Click();
    void mnuAnotacionAdicionar_Click();
    void mnuAnotacionEliminar_Click();

signals:
    // An item that only reports the choice: its control name.
    void MenuPopUp(QString& nombre);

private:
    QMenu* agregarMenu(const QString& nombre, const QString& titulo, QMenu* padre = nullptr);
    QAction* agregarItem(QMenu* menu, const QString& nombre, const QString& titulo, void (frmPopup::*manejador)());
    QAction* agregarEvento(QMenu* menu, const QString& nombre, const QString& titulo);
    void separador(QMenu* menu, const QString& nombre);
    void abrirFichaAnimal(const QString& procedimiento);
    void cambiarActividad(bool activar, const QString& procedimiento);

    QHash<QString, QMenu*> m_menus;
    QHash<QString, QAction*> m_items;
    std::vector<std::unique_ptr<QMenu>> m_raices;
};
