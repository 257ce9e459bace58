// A list view: items with a key, a text, sub-items and a check box, shown as a list or as a
// report with column headers. ItemCheck is raised for every change of a check mark, also when
// code sets it. Items are addressed by their 0-based position or by key.
#pragma once

#include <QHash>
#include <QTreeWidget>

namespace controls {

class ListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    // Report columns: caption and width in twips.
    void ColumnHeadersAdd(const QString& caption, int anchoTwips = 1440);
    void ColumnHeadersClear();
    // Report view shows the headers; the list view hides them.
    void setVistaReporte(bool v);

    bool CheckBoxes() const { return m_casillas; }
    void setCheckBoxes(bool v);

    // Items. Add puts an item at the end (or a 0-based position) and returns its position; a
    // key already in use is refused with 35602.
    int Add(const QString& clave, const QString& texto, int posicion = -1);
    void Remove(int indice);
    void Clear();
    int Count() const { return topLevelItemCount(); }
    // Position of the item with a key, -1 when none.
    int indiceDeClave(const QString& clave) const;

    QString Key(int indice) const;
    QString Text(int indice) const;
    void setText(int indice, const QString& texto);
    QString SubItem(int indice, int columna) const;
    void setSubItem(int indice, int columna, const QString& texto);
    bool Checked(int indice) const;
    void setChecked(int indice, bool marcado);
    bool Selected(int indice) const;
    void setSelected(int indice, bool v);
    // The selected item, -1 when none.
    int SelectedItem() const;
    // The item at a point of the view (pixels), -1 when none.
    int HitTest(const QPoint& punto) const;

    QTreeWidgetItem* elemento(int indice) const;

signals:
    void ItemCheck(int indice);
    void ItemClick(int indice);
    void DblClick();

private:
    QStringList m_titulos;
    bool m_casillas = false;
    bool m_cargando = false;
};

} // namespace controls
