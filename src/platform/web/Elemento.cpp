#include "platform/web/Elemento.h"

namespace web {

QString Elemento::atributo(const QString& nombre) const
{
    for (const auto& a : atributos)
        if (a.first.compare(nombre, Qt::CaseInsensitive) == 0)
            return a.second;
    return QString();
}

bool Elemento::tieneAtributo(const QString& nombre) const
{
    for (const auto& a : atributos)
        if (a.first.compare(nombre, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

Elemento Elemento::desdeMapa(const QVariantMap& m)
{
    Elemento e;
    e.tag = m.value("tag").toString();
    e.id = m.value("id").toString();
    e.name = m.value("name").toString();
    for (const QVariant& par : m.value("atributos").toList()) {
        const QVariantList l = par.toList();
        if (l.size() == 2)
            e.atributos.append({l[0].toString(), l[1].toString()});
    }
    e.innerHTML = m.value("innerHTML").toString();
    e.innerText = m.value("innerText").toString();
    e.value = m.value("value").toString();
    e.idPadre = m.value("idPadre").toString();
    e.tagPadre = m.value("tagPadre").toString();
    e.idAbuelo = m.value("idAbuelo").toString();
    e.tagAbuelo = m.value("tagAbuelo").toString();
    e.indice = m.value("indice", -1).toInt();
    return e;
}

} // namespace web
