#include "platform/controls/MenuEmergente.h"

#include "platform/dialogs/Guion.h"

#include <QMenu>

namespace controls::MenuEmergente {

QAction* mostrar(QMenu& menu, const QPoint& posicionGlobal)
{
    if (!dialogs::Guion::activo())
        return menu.exec(posicionGlobal);
    const QString elegida = dialogs::Guion::tomar({"Menu", menu.objectName(), menu.title(), 0}).toString();
    if (elegida.isEmpty())
        return nullptr;
    for (QAction* a : menu.actions()) {
        if (a->objectName() != elegida)
            continue;
        if (!a->isEnabled())
            return nullptr;
        a->trigger();
        return a;
    }
    return nullptr;
}

} // namespace controls::MenuEmergente
