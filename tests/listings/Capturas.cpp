#include "Capturas.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

void Capturar(QWidget& ventana, const QString& nombre)
{
    if (!ventana.isVisible())
        ventana.show();
    QApplication::processEvents();
    const QString carpeta = QStringLiteral(HATORIS_CARPETA_CAPTURAS);
    QDir().mkpath(carpeta);
    ventana.grab().save(carpeta + "/" + nombre + ".png");
}
