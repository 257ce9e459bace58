#include "events/BotonesDialogo.h"

#include "platform/controls/ControlesNombrados.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace BotonesDialogo {

QHBoxLayout* fila(QWidget* ventana, std::initializer_list<std::pair<const char*, const char*>> botones,
                  QPushButton** primero)
{
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    bool esPrimero = true;
    for (auto [nombre, texto] : botones) {
        auto* b = controls::nombrado<QPushButton>(nombre, QString::fromUtf8(texto), ventana);
        if (esPrimero) {
            b->setDefault(true);
            if (primero)
                *primero = b;
            esPrimero = false;
        }
        fila->addWidget(b);
    }
    return fila;
}

} // namespace BotonesDialogo
