// What combo boxes and list boxes share: entries with a text and a 32-bit item data, the index
// of the newest entry and the selected entry. Loaders that fill either kind work on this.
#pragma once

#include <QString>

namespace controls {

class IListaItems {
public:
    virtual ~IListaItems() = default;

    virtual void Clear() = 0;
    // Adds an entry at the end (or at a position); NewIndex names it afterwards.
    virtual void AddItem(const QString& texto, int posicion = -1) = 0;
    virtual void RemoveItem(int indice) = 0;
    virtual int ListCount() const = 0;
    // Text of an entry; 381 outside the list.
    virtual QString List(int indice) const = 0;
    virtual int ItemData(int indice) const = 0;
    virtual void setItemData(int indice, int valor) = 0;
    virtual int NewIndex() const = 0;
    // The selected (current) entry, -1 when none.
    virtual int ListIndex() const = 0;
    virtual void setListIndex(int indice) = 0;
    // The text shown (a combo box's edit text; a list box's current entry).
    virtual QString Text() const = 0;
};

} // namespace controls
