#include "platform/controls/ListBox.h"

#include "platform/core/ErrorEjecucion.h"

namespace controls {

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        if (m_casillas && !m_marcando)
            emit ItemCheck(row(it));
    });
}

QListWidgetItem* ListBox::entrada(int indice) const
{
    if (indice < 0 || indice >= count())
        throw ErrorEjecucion(381, "Índice de matriz de propiedades no válido");
    return item(indice);
}

void ListBox::Clear()
{
    clear();
    m_nuevo = -1;
}

void ListBox::AddItem(const QString& texto, int posicion)
{
    auto* it = new QListWidgetItem(texto);
    it->setData(Qt::UserRole, 0);
    if (m_casillas) {
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    m_marcando = true;
    if (posicion < 0 || posicion > count())
        posicion = count();
    insertItem(posicion, it);
    m_marcando = false;
    m_nuevo = row(it);
}

void ListBox::RemoveItem(int indice)
{
    delete takeItem(row(entrada(indice)));
}

QString ListBox::List(int indice) const
{
    return entrada(indice)->text();
}

int ListBox::ItemData(int indice) const
{
    return entrada(indice)->data(Qt::UserRole).toInt();
}

void ListBox::setItemData(int indice, int valor)
{
    entrada(indice)->setData(Qt::UserRole, valor);
}

void ListBox::setListIndex(int indice)
{
    if (indice < -1 || indice >= count())
        throw ErrorEjecucion(NumError::ValorPropiedadInvalido, "Valor de propiedad no válido");
    setCurrentRow(indice);
}

QString ListBox::Text() const
{
    const int i = currentRow();
    return i >= 0 ? item(i)->text() : QString();
}

bool ListBox::Selected(int indice) const
{
    const QListWidgetItem* it = entrada(indice);
    return m_casillas ? it->checkState() == Qt::Checked : it->isSelected();
}

void ListBox::setSelected(int indice, bool seleccionado)
{
    QListWidgetItem* it = entrada(indice);
    if (m_casillas)
        it->setCheckState(seleccionado ? Qt::Checked : Qt::Unchecked);
    else
        it->setSelected(seleccionado);
}

int ListBox::SelCount() const
{
    int n = 0;
    for (int i = 0; i < count(); ++i)
        n += Selected(i) ? 1 : 0;
    return n;
}

void ListBox::setMultiSelect(int modo)
{
    setSelectionMode(modo == 0 ? QAbstractItemView::SingleSelection
                     : modo == 1 ? QAbstractItemView::MultiSelection
                                 : QAbstractItemView::ExtendedSelection);
}

void ListBox::setSorted(bool v)
{
    setSortingEnabled(v);
    if (v)
        sortItems();
}

void ListBox::setCasillas(bool v)
{
    m_casillas = v;
    m_marcando = true;
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* it = item(i);
        if (v) {
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        } else {
            it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
            it->setData(Qt::CheckStateRole, QVariant());
        }
    }
    m_marcando = false;
}

} // namespace controls
