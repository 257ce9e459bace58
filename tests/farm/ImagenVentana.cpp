#include "ImagenVentana.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

QString guardarImagen(QWidget* ventana, const QString& archivo)
{
    ventana->show();
    QApplication::processEvents();
    const QString ruta = QDir(QCoreApplication::applicationDirPath()).filePath(archivo + QStringLiteral(".png"));
    ventana->grab().save(ruta);
    return ruta;
}
