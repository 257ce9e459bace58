#include "events/SeleccionAnimales.h"

#include "platform/controls/ListView.h"

namespace SeleccionAnimales {

int32_t IDDeClave(const QString& clave)
{
    return clave.mid(1, 10).toInt();
}

std::vector<int32_t> Seleccionados(const controls::ListView* lista)
{
    std::vector<int32_t> ids;
    if (!lista)
        return ids;
    for (int i = 0; i < lista->Count(); ++i)
        if (lista->Selected(i))
            ids.push_back(IDDeClave(lista->Key(i)));
    return ids;
}

} // namespace SeleccionAnimales
