// The row of buttons at the foot of the event dialogs: right-aligned, the first one the default.
#pragma once

#include <initializer_list>
#include <utility>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace BotonesDialogo {

// One button per (object name, caption), in order, on the window; `primero` gets the first.
QHBoxLayout* fila(QWidget* ventana, std::initializer_list<std::pair<const char*, const char*>> botones,
                  QPushButton** primero = nullptr);

} // namespace BotonesDialogo
