// How the cells of a grid column are edited and drawn: a drop-down list for value lists, a
// check box, a button at the cell's right edge, a text editor with the column's edit mask
// otherwise. Every accepted value goes through the grid's edit state machine.
#pragma once

#include <QStyledItemDelegate>

namespace grid {

class DataGrid;

class DelegadoColumna : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DelegadoColumna(DataGrid* grid);

    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    bool editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcion,
                     const QModelIndex& indice) override;

    // Width in pixels of the button drawn in cells of button columns.
    static constexpr int AnchoBoton = 16;

private:
    DataGrid* m_grid;
};

} // namespace grid
