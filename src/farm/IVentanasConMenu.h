// What the context-menu host needs of the windows that pop its menus: the installations
// window, the groups editor and the stored-listing dialog. Each implements its interface and
// hands itself to the host (`frmPopup`) just before it pops a menu; the host's items read and
// refresh the window through it. The installations window's own interface lives with that window.
#pragma once

#include "installations/IVentanaPotreros.h"

#include <QDate>
#include <QString>
#include <QStringList>

class IVentanaGrupos {
public:
    virtual ~IVentanaGrupos() = default;
    // The editor's date.
    virtual QDate fechaGrupos() const = 0;
    virtual void CargarGrupos() = 0;
    virtual void CargarAnimalesGrupo() = 0;
    // The keys of the group list ("k" + group id in four digits), in the list's order.
    virtual QStringList clavesGrupos() const = 0;
    // Makes an item of the group list its selected and drop-highlighted item.
    virtual void seleccionarGrupo(const QString& clave) = 0;
};

class IVentanaListados {
public:
    virtual ~IVentanaListados() = default;
    // The stored listing selected in the list (its name without "p_"); empty when none.
    virtual QString listadoSeleccionado() const = 0;
    virtual void LLenarAnteriores() = 0;
};
