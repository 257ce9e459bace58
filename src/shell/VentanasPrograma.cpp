#include "shell/VentanasPrograma.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace VentanasPrograma {

namespace {

const char* const Descargada = "hatorisDescargada";

bool esVentana(const QWidget* w)
{
    return w && w->objectName().startsWith(QLatin1String("frm")) && !w->property(Descargada).toBool();
}

} // namespace

QList<QWidget*> cargadas(QWidget* principal)
{
    QList<QWidget*> lista;
    if (principal)
        for (QMdiArea* area : principal->findChildren<QMdiArea*>())
            for (QMdiSubWindow* marco : area->subWindowList(QMdiArea::CreationOrder))
                if (esVentana(marco->widget()) && !marco->property(Descargada).toBool())
                    lista << marco->widget();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (esVentana(w))
            lista << w;
    return lista;
}

QWidget* buscar(QWidget* principal, const QString& nombre)
{
    for (QWidget* w : cargadas(principal))
        if (w->objectName() == nombre)
            return w;
    return nullptr;
}

bool descargar(QWidget* ventana)
{
    if (!ventana)
        return true;
    QWidget* marco = ventana;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(ventana->parentWidget()))
        marco = sub;
    const bool seBorraSola = marco->testAttribute(Qt::WA_DeleteOnClose);
    if (!marco->close())
        return false;
    marco->setProperty(Descargada, true);
    ventana->setProperty(Descargada, true);
    if (!seBorraSola)
        marco->deleteLater();
    return true;
}

} // namespace VentanasPrograma
