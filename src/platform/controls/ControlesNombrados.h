// Controls made with their name: the windows find their controls (and the tests find them) by
// object name, so every control is born with one.
#pragma once

#include <QString>

#include <utility>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace controls {

// A control of any kind, built from the arguments that follow the name (usually the parent,
// or a caption and the parent), and given the name.
template <typename T, typename... Argumentos>
T* nombrado(const QString& nombre, Argumentos&&... argumentos)
{
    auto* c = new T(std::forward<Argumentos>(argumentos)...);
    c->setObjectName(nombre);
    return c;
}

QLabel* etiqueta(const QString& nombre, const QString& texto, QWidget* padre);
QLineEdit* caja(const QString& nombre, QWidget* padre);
// A button that does not become the default merely by taking the focus: Enter keeps going to the
// window's own default button.
QPushButton* boton(const QString& nombre, const QString& texto, QWidget* padre);
QCheckBox* casilla(const QString& nombre, const QString& texto, QWidget* padre);

} // namespace controls
