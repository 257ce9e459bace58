#include "farm/ImagenesArbol.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTreeWidget>

namespace ImagenesArbol {

namespace {

constexpr int RolImagen = Qt::UserRole + 10;
constexpr int RolImagenExpandida = Qt::UserRole + 11;

// A folder picture tinted with a colour (green for the active nodes, grey for the disabled).
QIcon tenida(QStyle::StandardPixmap cual, const QColor& color)
{
    const QPixmap base = QApplication::style()->standardIcon(cual).pixmap(16, 16);
    QPixmap p = base;
    QPainter pintor(&p);
    pintor.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    pintor.fillRect(p.rect(), QColor(color.red(), color.green(), color.blue(), 110));
    return QIcon(p);
}

void mostrar(QTreeWidgetItem* nodo)
{
    const QString expandida = imagenExpandida(nodo);
    const QString clave = nodo->isExpanded() && !expandida.isEmpty() ? expandida : imagen(nodo);
    nodo->setIcon(0, icono(clave));
}

} // namespace

QIcon icono(const QString& clave)
{
    if (clave == QLatin1String("VerdeCerrado"))
        return tenida(QStyle::SP_DirClosedIcon, QColor(0, 140, 0));
    if (clave == QLatin1String("VerdeAbierto"))
        return tenida(QStyle::SP_DirOpenIcon, QColor(0, 140, 0));
    if (clave == QLatin1String("GrisCerrado"))
        return tenida(QStyle::SP_DirClosedIcon, QColor(128, 128, 128));
    if (clave == QLatin1String("CarpetaCerrada"))
        return QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon);
    if (clave == QLatin1String("CarpetaAbierta"))
        return QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon);
    if (clave == QLatin1String("Anotacion"))
        return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    return {};
}

void preparar(QTreeWidget& arbol)
{
    arbol.setIconSize(QSize(16, 16));
    if (arbol.property("imagenesArbol").toBool())
        return;
    arbol.setProperty("imagenesArbol", true);
    QObject::connect(&arbol, &QTreeWidget::itemExpanded, &arbol, mostrar);
    QObject::connect(&arbol, &QTreeWidget::itemCollapsed, &arbol, mostrar);
}

void asignar(QTreeWidgetItem* nodo, const QString& clave, const QString& expandida)
{
    nodo->setData(0, RolImagen, clave);
    nodo->setData(0, RolImagenExpandida, expandida);
    mostrar(nodo);
}

QString imagen(const QTreeWidgetItem* nodo)
{
    return nodo ? nodo->data(0, RolImagen).toString() : QString();
}

QString imagenExpandida(const QTreeWidgetItem* nodo)
{
    return nodo ? nodo->data(0, RolImagenExpandida).toString() : QString();
}

} // namespace ImagenesArbol
