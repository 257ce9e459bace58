#include "platform/grid/ValueItems.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/grid/FormatoCelda.h"

#include <algorithm>

namespace grid {

const ValueItem& ValueItems::Item(int indice) const
{
    if (indice < 0 || indice >= Count())
        throw ErrorEjecucion(NumError::IndiceFueraDeRango, "Subíndice fuera del intervalo");
    return m_items[static_cast<size_t>(indice)];
}

void ValueItems::Add(const Variant& valor, const QString& texto)
{
    m_items.push_back(ValueItem{valor, texto});
}

void ValueItems::Remove(int indice)
{
    Item(indice);
    m_items.erase(m_items.begin() + indice);
}

std::vector<ValueItem> ValueItems::itemsEnLista() const
{
    std::vector<ValueItem> r = m_items;
    if (m_presentacion == dbgSortedComboBox)
        std::stable_sort(r.begin(), r.end(), [](const ValueItem& a, const ValueItem& b) {
            return QString::localeAwareCompare(a.DisplayValue, b.DisplayValue) < 0;
        });
    return r;
}

int ValueItems::indiceDeValor(const Variant& valor) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (mismoValor(m_items[i].Value, valor))
            return static_cast<int>(i);
    return -1;
}

QString ValueItems::textoDe(const Variant& valor) const
{
    const int i = indiceDeValor(valor);
    return i >= 0 ? m_items[static_cast<size_t>(i)].DisplayValue : valor.toString();
}

Variant ValueItems::valorDe(const QString& texto) const
{
    for (const ValueItem& it : m_items)
        if (it.DisplayValue == texto)
            return it.Value;
    return Variant(texto);
}

} // namespace grid
