// A combo box whose entries carry item data, with a drop-down list that can be made wider than
// the box (to show its longest entry) and opened from code.
#pragma once

#include "platform/controls/IListaItems.h"

#include <QComboBox>

namespace controls {

class ComboBox : public QComboBox, public IListaItems {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    void Clear() override;
    void AddItem(const QString& texto, int posicion = -1) override;
    void RemoveItem(int indice) override;
    int ListCount() const override { return count(); }
    QString List(int indice) const override;
    int ItemData(int indice) const override;
    void setItemData(int indice, int valor) override;
    int NewIndex() const override { return m_nuevo; }
    // -1 also when the typed text no longer matches the selected entry.
    int ListIndex() const override;
    void setListIndex(int indice) override;
    QString Text() const override { return currentText(); }
    void setText(const QString& texto);

    // Width of the drop-down list in pixels (at least the box's own width).
    int anchoLista() const;
    void setAnchoLista(int pixeles);
    // Opens the drop-down list.
    void Desplegar() { showPopup(); }

    void showPopup() override;

private:
    int m_nuevo = -1;
    int m_anchoLista = 0;
};

} // namespace controls
