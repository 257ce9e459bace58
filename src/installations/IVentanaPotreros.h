// What the context menus need of the installations window: the node selected in its tree, its
// date, and the reloads and the transfer that their items start. The window implements it and is
// handed to the context-menu host as the window that popped the menu.
#pragma once

#include <QDate>
#include <QString>

class IVentanaPotreros {
public:
    virtual ~IVentanaPotreros() = default;
    // Key ("k" + installation id) and text of the node selected in the installation tree;
    // empty when none is selected.
    virtual QString claveNodoSeleccionado() const = 0;
    virtual QString textoNodoSeleccionado() const = 0;
    // The date at which the window shows the stays.
    virtual QDate fechaPotreros() const = 0;
    // Reloads the animal list of an installation; restricted to the selection `Incluidos`.
    virtual void CargarLvwAnimales(bool restringido, int idPotrero) = 0;
    // Rebuilds the window from the active installations.
    virtual void Form_Load() = 0;
    // Copies the ticked animals into another farm file.
    virtual void Transferencia(QString& rutaDestino) = 0;
};
