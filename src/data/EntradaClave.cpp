#include "data/EntradaClave.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

namespace EntradaClave {

void configurar(QLineEdit& campo)
{
    campo.setEchoMode(QLineEdit::Password);
    campo.setStyleSheet("lineedit-password-character: 42;");
}

void centrar(QWidget& ventana)
{
    QWidget* sobre = ventana.parentWidget();
    if (!sobre) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &ventana && w->isVisible() && w->inherits("QMainWindow")) {
                sobre = w;
                break;
            }
    }
    const QRect area = sobre ? sobre->frameGeometry()
                             : (ventana.screen() ? ventana.screen()->availableGeometry() : QRect());
    if (area.isValid())
        ventana.move(area.center() - ventana.rect().center());
}

} // namespace EntradaClave
