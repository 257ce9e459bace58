// The context menus that the installations window and its behaviours pop up belong to the
// program's context-menu host, which lives in a folder above this one: the host registers itself
// here at start-up. Without a registered host a right click pops up nothing.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QPoint;
class frmPotreros;

// A context-menu host as the installations window uses it.
class IMenuInstalaciones {
public:
    virtual ~IMenuInstalaciones() = default;
    // Pops a menu by control name ("mnuPotrero", "mnuAnimal", "mnuLote") up at a point of the
    // screen for the window and runs the item chosen. `clave` and `texto` are the tree node or
    // list item under the pointer, an empty key over empty space: the host enables the items that
    // need one, and the items that work on a list item read it.
    virtual void PopupMenu(frmPotreros& ventana, const QString& menu, const QString& clave, const QString& texto,
                           const QPoint& posicion) = 0;
};

namespace MenusInstalaciones {

// Receives the control name of a chosen item that only reports the choice.
using AlInformar = std::function<void(const QString& nombre)>;
// Makes a host of one's own whose reporting items call `alInformar`.
using CrearHost = std::function<std::unique_ptr<IMenuInstalaciones>(AlInformar alInformar)>;

// The program's shared host (its reporting items report to nobody) and the maker of hosts of
// one's own. A later registration replaces the earlier one; none and an empty maker remove them.
void registrar(IMenuInstalaciones* compartido, CrearHost crear);
// The shared host; none when no host is registered.
IMenuInstalaciones* compartido();
// A new host of one's own; none when no host is registered.
std::unique_ptr<IMenuInstalaciones> crear(AlInformar alInformar);

} // namespace MenusInstalaciones
