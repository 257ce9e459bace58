#include "lots/CGridRecargable.h"

void CGridRecargable::setContext(QWidget* ventana)
{
    CGridBase::setContext(ventana);
    if (datos())
        AlistarRejilla();
}

void CGridRecargable::SetEditability(int modo)
{
    CGridBase::SetEditability(modo);
    if (datos() && contexto())
        AlistarRejilla();
}
