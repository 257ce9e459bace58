#include "platform/controls/ControlesNombrados.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace controls {

QLabel* etiqueta(const QString& nombre, const QString& texto, QWidget* padre)
{
    return nombrado<QLabel>(nombre, texto, padre);
}

QLineEdit* caja(const QString& nombre, QWidget* padre)
{
    return nombrado<QLineEdit>(nombre, padre);
}

QPushButton* boton(const QString& nombre, const QString& texto, QWidget* padre)
{
    auto* b = nombrado<QPushButton>(nombre, texto, padre);
    b->setAutoDefault(false);
    return b;
}

QCheckBox* casilla(const QString& nombre, const QString& texto, QWidget* padre)
{
    return nombrado<QCheckBox>(nombre, texto, padre);
}

} // namespace controls
