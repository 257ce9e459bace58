// Pops up a context menu at the pointer and runs the entry the user picks. Under the test script
// the menu is not shown: the question is recorded (kind "Menu", the menu's objectName as text,
// its title as title) and the queued answer is the objectName of the entry to pick, or an empty
// text to close the menu without a pick. A disabled entry is not picked.
#pragma once

#include <QPoint>

class QAction;
class QMenu;

namespace controls::MenuEmergente {

// The entry picked (already triggered), or none.
QAction* mostrar(QMenu& menu, const QPoint& posicionGlobal);

} // namespace controls::MenuEmergente
