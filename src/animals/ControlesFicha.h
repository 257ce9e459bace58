// Makers of the animal window's controls, shared by the files that lay out its panels: each
// control is born with its name (through the program's named-control makers) and gets the look
// the window gives every control of its kind.
#pragma once

#include "platform/controls/ComboBox.h"
#include "platform/controls/ControlesNombrados.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ControlesFicha {

template <class T>
T* control(QWidget* padre, const QString& nombre)
{
    return controls::nombrado<T>(nombre, padre);
}

inline QLineEdit* caja(QWidget* padre, const QString& nombre, bool soloLectura = false)
{
    auto* c = controls::caja(nombre, padre);
    c->setReadOnly(soloLectura);
    return c;
}

inline QPushButton* boton(QWidget* padre, const QString& nombre, const QString& titulo)
{
    auto* b = controls::boton(nombre, titulo, padre);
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
    return controls::etiqueta(nombre, titulo, padre);
}

} // namespace ControlesFicha
