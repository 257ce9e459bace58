// One column of an editable grid: what it shows (caption, field, width in twips, alignment,
// number format), how it edits (locked, default value, edit mask, button, value items) and the
// value of the grid's current row in it.
#pragma once

#include "platform/grid/ValueItems.h"

namespace grid {

class ModeloGrid;

enum Alineacion : int { dbgLeft = 0, dbgRight = 1, dbgCenter = 2, dbgGeneral = 3 };

class Column {
public:
    explicit Column(ModeloGrid* modelo) : m_modelo(modelo) {}

    QString Caption() const { return m_caption; }
    void setCaption(const QString& v);
    // The field of the data source the column shows; empty for an unbound column.
    QString DataField() const { return m_dataField; }
    void setDataField(const QString& v);
    // Width in twips.
    int Width() const { return m_width; }
    void setWidth(int twips);
    int Alignment() const { return m_alignment; }
    void setAlignment(int v);
    int HeadAlignment() const { return m_headAlignment; }
    void setHeadAlignment(int v);
    QString NumberFormat() const { return m_numberFormat; }
    void setNumberFormat(const QString& v);
    bool Locked() const { return m_locked; }
    void setLocked(bool v);
    bool Visible() const { return m_visible; }
    void setVisible(bool v);
    // Longest text the cell accepts (0: the field's own size).
    int DataWidth() const { return m_dataWidth; }
    void setDataWidth(int v) { m_dataWidth = v; }
    // Value a new row starts with.
    Variant DefaultValue() const { return m_defaultValue; }
    void setDefaultValue(const Variant& v) { m_defaultValue = v; }
    QString EditMask() const { return m_editMask; }
    void setEditMask(const QString& v) { m_editMask = v; }
    // An empty cell is stored as Null (otherwise a text column keeps the empty text).
    bool EmptyAsNull() const { return m_emptyAsNull; }
    void setEmptyAsNull(bool v) { m_emptyAsNull = v; }
    // A button in the cell that raises ButtonClick (on a value list: its drop-down button).
    bool Button() const { return m_button; }
    void setButton(bool v);

    grid::ValueItems& ValueItems() { return m_valueItems; }
    const grid::ValueItems& ValueItems() const { return m_valueItems; }

    // Position of the column in the grid.
    int ColIndex() const;
    // Value of the current row in this column (the pending one while the row is edited).
    Variant Value() const;
    // Sets the current row's value from code; the row counts as edited.
    void setValue(const Variant& v);
    // Text as shown: value item translated and number format applied.
    QString Text() const;

    // Takes every setting of another column (not its place or its grid).
    void copiarAjustesDe(const Column& otra);

    // Shown text of any value of this column.
    QString textoDe(const Variant& valor) const;

private:
    void avisar();

    ModeloGrid* m_modelo;
    QString m_caption;
    QString m_dataField;
    int m_width = 1500;
    int m_alignment = dbgGeneral;
    int m_headAlignment = dbgGeneral;
    QString m_numberFormat;
    bool m_locked = false;
    bool m_visible = true;
    int m_dataWidth = 0;
    Variant m_defaultValue;
    QString m_editMask;
    bool m_emptyAsNull = false;
    bool m_button = false;
    grid::ValueItems m_valueItems;
};

} // namespace grid
