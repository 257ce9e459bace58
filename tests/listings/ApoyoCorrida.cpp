#include "ApoyoCorrida.h"

#include "FincaPrueba.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace apoyo_corrida {

QWidget* ventanaAbierta(const QString& nombre)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nombre && w->isVisible())
            return w;
    return nullptr;
}

QStringList referencia(const QString& ruta)
{
    QFile f(ruta);
    f.open(QIODevice::ReadOnly | QIODevice::Text);
    QStringList r;
    for (const QString& l : QString::fromUtf8(f.readAll()).split('\n'))
        if (!l.trimmed().isEmpty() && !l.startsWith('#'))
            r << l;
    return r;
}

void copiarEstilos(const QString& carpeta)
{
    for (const char* archivo : {"styles/Estilos.css", "js/Utils.js"}) {
        QDir().mkpath(QFileInfo(carpeta + "/" + archivo).path());
        QFile::copy(carpetaRecursos() + "/" + archivo, carpeta + "/" + archivo);
    }
}

} // namespace apoyo_corrida
