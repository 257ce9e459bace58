// The installations window of the open farm: the hierarchy of installations as a tree, and the
// animals (lots on a fattening farm) present at the window's date in the chosen installation and
// below it. Animals are moved between installations by dragging them from the list onto the
// tree. What depends on the farm mode (which query fills the list, what a double click or a
// right click on it opens) is left to the behaviour object of the mode.
//
// It stands for the open farm: closing it asks whether to close the farm and, on OK, closes both
// connections and every other window of the program, and says so through `fincaCerrada`, on
// which the main window sets its menus for no farm. On Cancel it stays open and nothing changes.
#pragma once

#include "installations/IVentanaPotreros.h"

#include <QPoint>
#include <QStringList>
#include <QWidget>
#include <cstdint>

class QDate;
class QLabel;
class Trampa;
class IMenuInstalaciones;
class QMimeData;
class QFrame;
namespace controls {
class DatePicker;
class ListView;
class TreeView;
} // namespace controls

class frmPotreros : public QWidget, public IVentanaPotreros {
    Q_OBJECT
public:
    explicit frmPotreros(QWidget* padre = nullptr);
    ~frmPotreros() override;

    // Icon numbers of the lists.
    static constexpr int IconoPotrero = 1;
    static constexpr int IconoAnimal = 2;

    QFrame* Frame1;
    QLabel* Label2;
    controls::DatePicker* dtFecha;
    QFrame* fraAnimales;
    QLabel* Label3;
    QLabel* Label1;
    QLabel* lblTotalAnimales;
    controls::TreeView* tvwGalpones;
    controls::ListView* lvwPotreros;
    controls::ListView* lvwAnimales;

    // The installation whose animals the list shows.
    int32_t m_IDPotreroActual = 0;
    // The key of the list item that the behaviour keeps for opening its record; empty for none.
    QString itemFichaAnimal;
    // The keys carried by the running drag, in list order.
    QStringList m_AnimalesArrastrados;

    // Creates the behaviour of the farm mode, sets today's date, loads the icons and the
    // installations, and lists the animals of the first top-level installation.
    void Form_Load() override;
    // Rebuilds the top-level installations in the tree (each with its children read) and in
    // the flat list beneath it.
    void CargarPotreros();
    void CargarAnimales(int32_t idPotrero);
    // Lists what stays in the installation and below it at the window's date (only the
    // selection when `bIncluidos`), through the behaviour.
    void CargarLvwAnimales(bool bIncluidos, int32_t potrero) override;
    void CargarIconos();
    // The id of the installation where the animal or lot has its open stay; 0 when none.
    int32_t localizacionActual(int32_t id);

    // Tree events. A click makes the node current, lists its animals and reads its children
    // the first time (no node: the tree's second node).
    void tvwGalpones_NodeClick(const QString& clave);
    void tvwGalpones_MouseUp(int boton, int shift, int x, int y);
    // Renames the installation (and the association member kept under the same id).
    void tvwGalpones_AfterLabelEdit(const QString& clave, const QString& nuevoTexto, bool& cancel);
    void tvwGalpones_OLEDragOver(const QMimeData* datos, int& efecto, int boton, int shift, int x, int y, int estado);
    void tvwGalpones_OLEDragDrop(const QMimeData* datos, int efecto, int boton, int shift, int x, int y);
    // List events handed to the behaviour, and the start of a drag.
    // A move far enough from the press point with the left button alone held down over an item
    // starts the drag of the selected items.
    void lvwAnimales_MouseMove(int boton, int shift, int x, int y);
    void lvwAnimales_OLEStartDrag(QMimeData* datos, int& efectos);
    void lvwAnimales_OLESetData(QMimeData* datos, QString& texto);

    // Pops a menu of a context-menu host up at the pointer, with the tree node or list item under
    // the pointer (an empty key for none); nothing without a host.
    void PopupMenu(IMenuInstalaciones* host, const QString& menu, const QString& clave, const QString& texto);

    // What the context menus read of the window.
    QString claveNodoSeleccionado() const override;
    QString textoNodoSeleccionado() const override;
    QDate fechaPotreros() const override;
    // The copy of the ticked animals into another farm file is not in the program yet: nothing is
    // copied, and the menus offer the transfer disabled.
    void Transferencia(QString& rutaDestino) override;
    // The window's mouse pointer: the hourglass while a record card is being opened.
    void setPunteroEspera(bool espera);

signals:
    void fincaCerrada();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void construir();
    // Where the left button went down over the animal list.
    QPoint m_inicioArrastre;
    void moverArrastrados(int32_t destino, const QDate& dia, int cuenta, Trampa& trampa);
};
