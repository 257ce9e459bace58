#include "ApoyoVarios.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <gtest/gtest.h>

namespace apoyoVarios {

QStringList referencia(const QString& nombre)
{
    QFile f(QStringLiteral(PRUEBAS_LISTADOS "/rebano/varios/datos/") + nombre);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << nombre.toStdString();
    QStringList r;
    for (const QString& l : QString::fromUtf8(f.readAll()).split('\n'))
        if (!l.trimmed().isEmpty() && !l.startsWith('#'))
            r << l;
    return r;
}

QWidget* ventanaAbierta(const QString& nombre)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible())
            return w;
    return nullptr;
}

} // namespace apoyoVarios
