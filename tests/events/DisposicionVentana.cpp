#include "DisposicionVentana.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QWidget>

namespace {

QString nombre(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : w->objectName();
}

QString sinAtajo(QString texto)
{
    return texto.replace("&&", "\x01").remove('&').replace('\x01', '&');
}

// The text a control must show whole, and the width it has for it.
bool textoCortado(const QWidget* w, QString& detalle)
{
    const QFontMetrics fm = w->fontMetrics();
    int necesario = 0;
    int disponible = w->width();
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText)
            return false;
        necesario = fm.horizontalAdvance(sinAtajo(l->text()));
        disponible = l->contentsRect().width();
    } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->text().isEmpty())
            return false;
        necesario = fm.horizontalAdvance(sinAtajo(b->text())) + 8;
    } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().isEmpty())
            return false;
        necesario = fm.horizontalAdvance(sinAtajo(g->title())) + 16;
    } else if (auto* t = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < t->count(); ++i)
            if (t->tabRect(i).width() < fm.horizontalAdvance(sinAtajo(t->tabText(i)))) {
                detalle = "pestaña " + t->tabText(i);
                return true;
            }
        return false;
    } else {
        return false;
    }
    if (necesario <= disponible)
        return false;
    detalle = QString("%1 px para %2 px").arg(disponible).arg(necesario);
    return true;
}

void revisar(QWidget* padre, QStringList& fallos)
{
    QList<QWidget*> hijos;
    for (QObject* o : padre->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible() && !w->isWindow())
            hijos << w;
    const QRect interior = padre->rect();
    for (int i = 0; i < hijos.size(); ++i) {
        QWidget* w = hijos[i];
        if (!interior.contains(w->geometry()))
            fallos << nombre(w) + " sale de " + nombre(padre);
        // A button's own least size is the style's taste; its caption is checked below.
        if (!qobject_cast<QAbstractButton*>(w)
            && (w->width() < w->minimumSizeHint().width() - 1 || w->height() < w->minimumSizeHint().height() - 1))
            fallos << nombre(w) + QString::fromUtf8(" más pequeño que su mínimo");
        QString detalle;
        if (textoCortado(w, detalle))
            fallos << nombre(w) + " cortado: " + detalle;
        for (int j = i + 1; j < hijos.size(); ++j)
            if (w->geometry().intersects(hijos[j]->geometry()))
                fallos << nombre(w) + " encima de " + nombre(hijos[j]);
        // The inner parts of Qt's own compound controls are theirs to place.
        if (!qobject_cast<QAbstractScrollArea*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractSpinBox*>(w)
            && !qobject_cast<QTabBar*>(w))
            revisar(w, fallos);
    }
}

} // namespace

QStringList FallosDeDisposicion(QWidget& ventana)
{
    QStringList fallos;
    if (ventana.width() < ventana.minimumSizeHint().width() || ventana.height() < ventana.minimumSizeHint().height())
        fallos << QString::fromUtf8("la ventana es más pequeña que lo que contiene");
    revisar(&ventana, fallos);
    return fallos;
}

void MostrarYCapturar(QWidget& ventana, const QString& nombreArchivo)
{
    if (!ventana.isVisible())
        ventana.show();
    QApplication::processEvents();
    const QString carpeta = qEnvironmentVariable("HATORIS_CAPTURAS");
    if (!carpeta.isEmpty()) {
        QDir().mkpath(carpeta);
        ventana.grab().save(carpeta + "/" + nombreArchivo + ".png");
    }
}
