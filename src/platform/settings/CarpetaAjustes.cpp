#include "platform/settings/CarpetaAjustes.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace settings {

namespace {

QString& carpetaFijada()
{
    static QString c;
    return c;
}

} // namespace

QString carpetaAjustes()
{
    QString& c = carpetaFijada();
    if (c.isEmpty())
        c = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/TELMAR";
    QDir().mkpath(c);
    return c;
}

void establecerCarpetaAjustes(const QString& carpeta)
{
    carpetaFijada() = QDir::cleanPath(carpeta);
}

QString nombreProducto()
{
    const QString n = QCoreApplication::applicationName();
    return n.isEmpty() ? QStringLiteral("Hatoris") : n;
}

} // namespace settings
