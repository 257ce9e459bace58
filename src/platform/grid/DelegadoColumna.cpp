#include "platform/grid/DelegadoColumna.h"

#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/ModeloGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace grid {

DelegadoColumna::DelegadoColumna(DataGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

QWidget* DelegadoColumna::createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const
{
    const Column& c = m_grid->Columns(indice.column());
    const ValueItems& vi = c.ValueItems();
    if (vi.Presentation() == dbgCheckBox)
        return nullptr;
    if ((vi.Presentation() == dbgComboBox || vi.Presentation() == dbgSortedComboBox) && vi.Count() > 0) {
        auto* combo = new QComboBox(padre);
        // Text that is not in the list may be typed; it is stored as typed.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        for (const ValueItem& it : vi.itemsEnLista())
            combo->addItem(it.DisplayValue);
        DataGrid* grid = m_grid;
        connect(combo, qOverload<int>(&QComboBox::activated), grid, [grid](int) { grid->seleccionarEnLista(); });
        if (vi.AutoDropDown())
            QTimer::singleShot(0, combo, [combo] { combo->showPopup(); });
        return combo;
    }
    auto* texto = new QLineEdit(padre);
    texto->setFrame(false);
    if (!c.EditMask().isEmpty())
        texto->setInputMask(c.EditMask());
    return texto;
}

void DelegadoColumna::setEditorData(QWidget* editor, const QModelIndex& indice) const
{
    const QString texto = indice.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setCurrentText(texto);
    else if (auto* linea = qobject_cast<QLineEdit*>(editor))
        linea->setText(texto);
}

void DelegadoColumna::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const
{
    QString texto;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        texto = combo->currentText();
    else if (auto* linea = qobject_cast<QLineEdit*>(editor))
        texto = linea->text();
    if (m_grid->EditActive())
        m_grid->terminarCelda(Variant(texto));
}

void DelegadoColumna::paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const
{
    QStyledItemDelegate::paint(pintor, opcion, indice);
    const Column& c = m_grid->Columns(indice.column());
    if (!c.Button())
        return;
    QStyleOptionButton boton;
    boton.rect = QRect(opcion.rect.right() - AnchoBoton + 1, opcion.rect.top(), AnchoBoton, opcion.rect.height());
    boton.text = c.ValueItems().Count() > 0 ? QStringLiteral("▾") : QStringLiteral("…");
    boton.state = QStyle::State_Enabled | QStyle::State_Raised;
    QApplication::style()->drawControl(QStyle::CE_PushButton, &boton, pintor);
}

bool DelegadoColumna::editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcion,
                                  const QModelIndex& indice)
{
    if (evento->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(evento, modelo, opcion, indice);
    const auto* raton = static_cast<QMouseEvent*>(evento);
    if (raton->button() != Qt::LeftButton)
        return false;
    const Column& c = m_grid->Columns(indice.column());
    if (c.ValueItems().Presentation() == dbgCheckBox) {
        if (m_grid->Row() != indice.row() && !m_grid->setRow(indice.row()))
            return true;
        m_grid->setCol(indice.column());
        m_grid->alternarCasilla(indice.column());
        return true;
    }
    if (c.Button() && raton->position().x() >= opcion.rect.right() - AnchoBoton) {
        if (m_grid->Row() != indice.row() && !m_grid->setRow(indice.row()))
            return true;
        m_grid->setCol(indice.column());
        if (c.ValueItems().Count() > 0)
            static_cast<QAbstractItemView*>(m_grid)->edit(indice);
        else
            m_grid->clicBoton(indice.column());
        return true;
    }
    return false;
}

} // namespace grid
