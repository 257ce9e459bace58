#include "events/BotonesDialogo.h"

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
        auto* b = new QPushButton(QString::fromUtf8(texto), ventana);
        b->setObjectName(nombre);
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
