// What the generic selection dialog delegates: its caption, mode and list before it is shown,
// and what is done with the ticked items.
#pragma once

#include <QString>
#include <vector>

class QWidget;

// One ticked item of the dialog's list.
struct ElementoSeleccion {
    QString clave;
    QString texto;
};

class ISeleccionGenericaBhvr {
public:
    virtual ~ISeleccionGenericaBhvr() = default;

    // Acts on the ticked items, in list order.
    virtual void Aceptar(const std::vector<ElementoSeleccion>& elementos) = 0;
    // Sets the dialog's caption, mode and list before it is shown.
    virtual void ConfigurarForm(QWidget* dialogo) = 0;
};
