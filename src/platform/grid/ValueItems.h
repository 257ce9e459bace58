// The value list of a grid column: pairs of stored value and shown text. With translation on,
// a cell shows the text of the item whose value it holds, and a typed text equal to an item's
// text is stored as that item's value (other text stays as typed).
#pragma once

#include "platform/core/Variant.h"

#include <vector>

namespace grid {

// How a column with value items edits its cells.
enum Presentacion : int {
    dbgNormal = 0,
    dbgRadioButton = 1,
    dbgComboBox = 2,        // drop-down list in the order of the items
    dbgSortedComboBox = 3,  // drop-down list sorted by shown text
    dbgCheckBox = 4,
};

struct ValueItem {
    Variant Value;
    QString DisplayValue;
};

class ValueItems {
public:
    bool Translate() const { return m_translate; }
    void setTranslate(bool v) { m_translate = v; }
    int Presentation() const { return m_presentacion; }
    void setPresentation(int v) { m_presentacion = v; }
    // Opens the list as soon as the user types in the cell.
    bool AutoDropDown() const { return m_autoDropDown; }
    void setAutoDropDown(bool v) { m_autoDropDown = v; }
    // A typed text that names no item stays in the cell as text, whatever the field's type, for
    // the grid's owner to take up (a new entry to create, say); without it such a text is a value
    // that does not fit the field.
    bool TextoLibre() const { return m_textoLibre; }
    void setTextoLibre(bool v) { m_textoLibre = v; }

    int Count() const { return static_cast<int>(m_items.size()); }
    // Item by position; 9 (subscript out of range) outside the list.
    const ValueItem& Item(int indice) const;
    void Add(const Variant& valor, const QString& texto);
    void Remove(int indice);
    void Clear() { m_items.clear(); }
    const std::vector<ValueItem>& items() const { return m_items; }
    // The items in the order a drop-down shows them (sorted by text for presentation 3).
    std::vector<ValueItem> itemsEnLista() const;

    // Shown text of a stored value (the item's text; the value's own text when no item has it).
    QString textoDe(const Variant& valor) const;
    // Stored value for a typed text: the value of the first item with that text; the text itself
    // when no item has it.
    Variant valorDe(const QString& texto) const;
    // Index of the item holding a value, -1 when none.
    int indiceDeValor(const Variant& valor) const;

private:
    std::vector<ValueItem> m_items;
    bool m_translate = false;
    int m_presentacion = dbgNormal;
    bool m_autoDropDown = false;
    bool m_textoLibre = false;
};

} // namespace grid
