// A list box whose entries carry item data, with single or multiple selection. With check
// boxes (Style 1) the tick of an entry is its selection, and each tick raises ItemCheck.
#pragma once

#include "platform/controls/IListaItems.h"

#include <QListWidget>

namespace controls {

class ListBox : public QListWidget, public IListaItems {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    void Clear() override;
    void AddItem(const QString& texto, int posicion = -1) override;
    void RemoveItem(int indice) override;
    int ListCount() const override { return count(); }
    QString List(int indice) const override;
    int ItemData(int indice) const override;
    void setItemData(int indice, int valor) override;
    int NewIndex() const override { return m_nuevo; }
    int ListIndex() const override { return currentRow(); }
    void setListIndex(int indice) override;
    QString Text() const override;

    // Selection mark of an entry (the tick, with check boxes).
    bool Selected(int indice) const;
    void setSelected(int indice, bool seleccionado);
    int SelCount() const;
    // 0 single choice, 1 or 2 several entries.
    void setMultiSelect(int modo);
    // Entries kept in the order of their texts.
    void setSorted(bool v);
    // Check boxes in front of the entries (Style 1).
    bool casillas() const { return m_casillas; }
    void setCasillas(bool v);

signals:
    // An entry was ticked or unticked, by the user or by code.
    void ItemCheck(int indice);

private:
    QListWidgetItem* entrada(int indice) const;
    int m_nuevo = -1;
    bool m_casillas = false;
    bool m_marcando = false;
};

} // namespace controls
