// Mouse buttons and shift keys in the codes that the windows' mouse events pass: buttons left 1,
// right 2, middle 4 (added when several are held); shift 1, control 2, alt 4.
#pragma once

#include <Qt>

namespace controls {

inline int botonesRaton(Qt::MouseButtons botones)
{
    return (botones & Qt::LeftButton ? 1 : 0) | (botones & Qt::RightButton ? 2 : 0) | (botones & Qt::MiddleButton ? 4 : 0);
}

inline int teclasMayusculas(Qt::KeyboardModifiers teclas)
{
    return (teclas & Qt::ShiftModifier ? 1 : 0) | (teclas & Qt::ControlModifier ? 2 : 0) | (teclas & Qt::AltModifier ? 4 : 0);
}

} // namespace controls
