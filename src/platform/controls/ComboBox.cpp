#include "platform/controls/ComboBox.h"

#include "platform/core/ErrorEjecucion.h"

#include <QAbstractItemView>

namespace controls {

namespace {
ErrorEjecucion indiceNoValido()
{
    return ErrorEjecucion(381, "Índice de matriz de propiedades no válido");
}
} // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
}

void ComboBox::Clear()
{
    clear();
    m_nuevo = -1;
}

void ComboBox::AddItem(const QString& texto, int posicion)
{
    if (posicion < 0 || posicion > count())
        posicion = count();
    const int antes = currentIndex();
    const QString escrito = currentText();
    insertItem(posicion, texto, 0);
    // Adding never selects: the selection (and a typed text) stays as it was.
    if (antes < 0 && currentIndex() >= 0) {
        setCurrentIndex(-1);
        if (isEditable())
            setEditText(escrito);
    }
    m_nuevo = posicion;
}

void ComboBox::RemoveItem(int indice)
{
    if (indice < 0 || indice >= count())
        throw indiceNoValido();
    removeItem(indice);
}

QString ComboBox::List(int indice) const
{
    if (indice < 0 || indice >= count())
        throw indiceNoValido();
    return itemText(indice);
}

int ComboBox::ItemData(int indice) const
{
    if (indice < 0 || indice >= count())
        throw indiceNoValido();
    return itemData(indice).toInt();
}

void ComboBox::setItemData(int indice, int valor)
{
    if (indice < 0 || indice >= count())
        throw indiceNoValido();
    QComboBox::setItemData(indice, valor);
}

int ComboBox::ListIndex() const
{
    const int i = currentIndex();
    if (i >= 0 && isEditable() && itemText(i) != currentText())
        return -1;
    return i;
}

void ComboBox::setListIndex(int indice)
{
    if (indice < -1 || indice >= count())
        throw ErrorEjecucion(NumError::ValorPropiedadInvalido, "Valor de propiedad no válido");
    setCurrentIndex(indice);
}

void ComboBox::setText(const QString& texto)
{
    if (isEditable())
        setEditText(texto);
    else
        setCurrentIndex(findText(texto, Qt::MatchFixedString));
}

int ComboBox::anchoLista() const
{
    return std::max(m_anchoLista, width());
}

void ComboBox::setAnchoLista(int pixeles)
{
    m_anchoLista = pixeles;
}

void ComboBox::showPopup()
{
    view()->setMinimumWidth(anchoLista());
    QComboBox::showPopup();
}

} // namespace controls
