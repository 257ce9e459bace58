#include "DisenoVentana.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QWidget>

namespace {

QString nombre(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Controls whose inner widgets belong to them (their parts are not separate controls).
bool compuesto(const QWidget* w)
{
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w)
           || qobject_cast<const QTabBar*>(w) || w->inherits("QAbstractSpinBox");
}

bool dentroDeCompuesto(const QWidget* w, const QWidget* ventana)
{
    for (const QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
        if (compuesto(p))
            return true;
    return false;
}

QString sinAmpersand(QString t)
{
    t.replace(QLatin1String("&&"), QLatin1String("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

void revisarTexto(const QWidget* w, QStringList& p)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull())
            return;
        const QRect r = l->contentsRect();
        for (const QString& linea : sinAmpersand(l->text()).split(QLatin1Char('\n')))
            if (l->fontMetrics().horizontalAdvance(linea) > r.width())
                p << QStringLiteral("texto cortado en %1: \"%2\"").arg(nombre(w), linea);
        return;
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->text().isEmpty())
            return;
        int ancho = b->fontMetrics().horizontalAdvance(sinAmpersand(b->text()));
        if (qobject_cast<const QCheckBox*>(w) || w->inherits("QRadioButton"))
            ancho += b->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
        else
            ancho += 8;
        if (ancho > b->width())
            p << QStringLiteral("título cortado en %1: \"%2\"").arg(nombre(w), b->text());
        return;
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->fontMetrics().horizontalAdvance(g->title()) + 12 > g->width())
            p << QStringLiteral("título cortado en %1").arg(nombre(w));
        return;
    }
    if (auto* t = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < t->count(); ++i)
            if (t->fontMetrics().horizontalAdvance(sinAmpersand(t->tabText(i))) > t->tabRect(i).width())
                p << QStringLiteral("pestaña cortada en %1: \"%2\"").arg(nombre(w), t->tabText(i));
        if (t->count() > 0 && t->tabRect(t->count() - 1).right() > t->width())
            p << QStringLiteral("pestañas fuera de %1").arg(nombre(w));
    }
}

} // namespace

QStringList problemasDiseno(QWidget* ventana)
{
    QStringList p;
    ventana->show();
    QApplication::processEvents();
    const QRect area = ventana->rect();
    int visibles = 0;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(ventana) || w->isWindow() || dentroDeCompuesto(w, ventana)
            || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        ++visibles;
        const QRect r(w->mapTo(ventana, QPoint(0, 0)), w->size());
        if (!area.contains(r))
            p << QStringLiteral("%1 fuera de la ventana").arg(nombre(w));
        revisarTexto(w, p);
        // Siblings that overlap: only those of one parent compare.
        for (QObject* o : w->parentWidget()->children()) {
            auto* otro = qobject_cast<QWidget*>(o);
            if (!otro || otro == w || !otro->isVisibleTo(ventana) || otro->isWindow() || otro < w
                || otro->objectName().startsWith(QLatin1String("qt_")) || compuesto(w->parentWidget()))
                continue;
            if (w->geometry().intersects(otro->geometry()))
                p << QStringLiteral("%1 se superpone con %2").arg(nombre(w), nombre(otro));
        }
    }
    if (visibles == 0)
        p << QStringLiteral("ventana vacía");
    return p;
}

QString guardarImagen(QWidget* ventana, const QString& archivo)
{
    ventana->show();
    QApplication::processEvents();
    const QString ruta = QDir(QCoreApplication::applicationDirPath()).filePath(archivo + QStringLiteral(".png"));
    ventana->grab().save(ruta);
    return ruta;
}
