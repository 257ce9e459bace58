#include "common/CentrarVentana.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace CentrarVentana {

QWidget* ventanaPrincipal()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmPrincipal"))
            return w;
    return nullptr;
}

void centrar(QWidget* ventana)
{
    if (!ventana)
        return;
    QWidget* principal = ventanaPrincipal();
    QRect area;
    if (ventana->isWindow()) {
        if (principal && principal != ventana)
            area = principal->frameGeometry();
        else if (QScreen* pantalla = QGuiApplication::primaryScreen())
            area = pantalla->availableGeometry();
    } else if (ventana->parentWidget()) {
        area = ventana->parentWidget()->rect();
    }
    if (!area.isValid())
        return;
    const QSize propio = ventana->frameGeometry().size();
    ventana->move(area.left() + (area.width() - propio.width()) / 2, area.top() + (area.height() - propio.height()) / 2);
}

} // namespace CentrarVentana
