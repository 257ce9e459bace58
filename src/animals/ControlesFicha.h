// Makers of the animal window's controls, shared by the files that lay out its panels: each
// control gets its name (the name the window's code and tests know it by) and the look the
// window gives every control of its kind.
#pragma once

#include "platform/controls/ComboBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ControlesFicha {

template <class T>
T* control(QWidget* padre, const QString& nombre)
{
    auto* w = new T(padre);
    w->setObjectName(nombre);
    return w;
}

inline QLineEdit* caja(QWidget* padre, const QString& nombre, bool soloLectura = false)
{
    auto* c = control<QLineEdit>(padre, nombre);
    c->setReadOnly(soloLectura);
    return c;
}

inline QPushButton* boton(QWidget* padre, const QString& nombre, const QString& titulo)
{
    auto* b = control<QPushButton>(padre, nombre);
    b->setText(titulo);
    // The small "..." buttons beside a field keep to their caption.
    if (titulo == QLatin1String("..."))
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(titulo) + 24);
    return b;
}

inline controls::ComboBox* lista(QWidget* padre, const QString& nombre, bool escribible = false)
{
    auto* c = control<controls::ComboBox>(padre, nombre);
    c->setEditable(escribible);
    c->setMinimumContentsLength(14);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

inline QLabel* etiqueta(QWidget* padre, const QString& nombre, const QString& titulo)
{
    auto* l = control<QLabel>(padre, nombre);
    l->setText(titulo);
    return l;
}

} // namespace ControlesFicha
