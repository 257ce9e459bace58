#include "farm/ControlesFinca.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/ControlesNombrados.h"
#include "platform/core/ErrorEjecucion.h"

namespace ControlesFinca {

controls::ComboBox* lista(const QString& nombre, bool editable, QWidget* padre)
{
    auto* c = controls::nombrado<controls::ComboBox>(nombre, padre);
    c->setEditable(editable);
    return c;
}

int entero(const QString& texto)
{
    bool ok = false;
    const int n = texto.toInt(&ok);
    if (!ok)
        throw ErrorEjecucion(NumError::TiposNoCoinciden, QStringLiteral("No coinciden los tipos"));
    return n;
}

int agregarOrdenado(controls::ComboBox& combo, const QString& texto, int itemData)
{
    int pos = 0;
    while (pos < combo.ListCount() && combo.List(pos).compare(texto, Qt::CaseInsensitive) <= 0)
        ++pos;
    combo.AddItem(texto, pos);
    combo.setItemData(pos, itemData);
    return pos;
}

int buscarExacto(const controls::ComboBox& combo, const QString& texto)
{
    for (int i = 0; i < combo.ListCount(); ++i)
        if (combo.List(i) == texto)
            return i;
    return -1;
}

int buscarSinMayusculas(const controls::ComboBox& combo, const QString& texto)
{
    for (int i = 0; i < combo.ListCount(); ++i)
        if (combo.List(i).compare(texto, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace ControlesFinca
