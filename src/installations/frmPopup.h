// The menu-holder window: it holds the context menus that the installations window pops up over
// its tree ("Potrero") and over its list ("Animal" on a breeding farm, "Lote" on a fattening
// farm). The program keeps one shared instance; the lot behaviour of the installations window
// makes one of its own. Some entries act here; the others only report their name through
// `MenuPopUp` for the window that popped the menu up.
#pragma once

#include <QPointer>
#include <QWidget>

class QAction;
class QMenu;
class frmPotreros;

class frmPopup : public QWidget {
    Q_OBJECT
public:
    explicit frmPopup(QWidget* padre = nullptr);
    ~frmPopup() override;

    // The program's shared instance.
    static frmPopup& Instancia();

    QMenu* mnuPotrero;
    QAction* mnuPoNuevo;
    QAction* mnuPoBorrar;
    QAction* mnuFiltroPotrero;
    QAction* mnuPoPropiedades;

    QMenu* mnuAnimal;
    QAction* mnuAnNuevo;
    QAction* mnuBuscarAnimal;
    QAction* mnuAnEliminar;
    QAction* mnuTransferir;
    QAction* mnuAnPropiedades;
    QAction* mnuAnSalidas;
    QAction* mnuAnSalud;
    QAction* mnuAnServicios;
    QAction* mnuAnListado;

    QMenu* mnuLote;
    QAction* mnuNuevoLote;
    QAction* mnuBuscarLote;
    QAction* mnuEliminarLote;
    QAction* mnuFichaLote;
    QAction* mnuListadoLotesInst;

    // The key of the list item that the "Animal" menu works on; empty for none.
    QString itmX;
    // The installations window whose tree the "Potrero" menu works on.
    QPointer<frmPotreros> ventanaPotreros;

    // Sets the entries of the "Animal" menu for a click over an item or over empty space;
    // entries whose window the program does not have yet stay disabled.
    void prepararAnimal(bool sobreItem);
    void prepararLote();

    void mnuPoNuevo_Click();
    void mnuPoBorrar_Click();
    void mnuPoPropiedades_Click();
    void mnuAnNuevo_Click();
    void mnuAnPropiedades_Click();

signals:
    void MenuPopUp(const QString& nombre);

private:
    QAction* entrada(QMenu* menu, const char* nombre, const QString& texto);
    void reportar(QAction* accion);
};
