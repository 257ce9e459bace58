// What the installations window delegates by farm mode: loading the list of what stays in an
// installation, opening the record card of a listed entry, and the list's context menu. Animals
// are listed on a breeding farm, lots on a fattening farm.
#pragma once

class QWidget;

class IPotreroBehaviour {
public:
    virtual ~IPotreroBehaviour() = default;

    // The installations window; set once, right after the behaviour is created.
    virtual void setContext(QWidget* ventana) = 0;
    // Opens the record card of the remembered list item (double click).
    virtual void AbrirFicha() = 0;
    // Enter (13) opens the record card of the list's selected item.
    virtual void AbrirFichaKeyPress(int keyAscii) = 0;
    // Loads the list of an installation at the window's date; `bIncluidos` restricts it to the
    // current selection.
    virtual void CargarPotrero(bool bIncluidos, int potrero) = 0;
    // A mouse button released over the list: left remembers the item, right pops the menu.
    virtual void LvwAnimalesMouseUp(int button, int shift, float x, float y) = 0;
    // Opens the record card of an animal (breeding farm) or a lot (fattening farm) by its id.
    virtual void AbrirFichaPorID(int id) = 0;
};
