// Controls made with their names, as the installation windows lay them out.
#pragma once

#include <QLabel>
#include <QLineEdit>

namespace ControlesVentana {

inline QLabel* etiqueta(const char* nombre, const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

inline QLineEdit* caja(const char* nombre, QWidget* padre)
{
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

} // namespace ControlesVentana
