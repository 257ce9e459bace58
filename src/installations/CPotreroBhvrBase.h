// What the two installations-window behaviours share: the window they serve, the load of the
// list of what stays in an installation (with its count line and the work table of the ids
// listed), and the opening of a listed entry's record card by its key. The behaviours differ in
// what they list (animals or lots), what a record card is, and the list's context menu.
#pragma once

#include "installations/IPotreroBehaviour.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

class frmPotreros;

class CPotreroBhvrBase : public IPotreroBehaviour {
public:
    void setContext(QWidget* ventana) override;
    // Enter (13) opens the selected item's record card; every key restores the pointer.
    void AbrirFichaKeyPress(int keyAscii) override;

    QWidget* contexto() const { return m_contexto; }

protected:
    frmPotreros* ventana() const;
    // Fills the list, the count line and `PastoreoVisual` through a new data-access object of
    // the connection type, as one action; failures go to the handler under the names given.
    void cargarLista(bool lotes, bool bIncluidos, int32_t potrero, int tipoConexion, const QString& procedimiento,
                     const QString& objeto);
    // Opens the record card of the item with the key (none: only the default pointer).
    void abrirFichaDeItem(const QString& clave);
    // The key of the list item at a point of the list; empty over empty space.
    QString claveEn(int x, int y) const;
    // The text of the list item with the key; empty for none.
    QString textoDe(const QString& clave) const;
    virtual QString nombreClase() const = 0;

    QPointer<QWidget> m_contexto;
};
