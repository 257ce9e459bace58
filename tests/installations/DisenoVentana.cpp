#include "DisenoVentana.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QWidget>

namespace {

QString nombre(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

} // namespace

QStringList fallasDeDiseno(QWidget& ventana, const QString& nombreCaptura)
{
    ventana.show();
    QApplication::processEvents();
    QStringList fallas;
    const QRect marco = ventana.rect();
    for (QWidget* w : ventana.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&ventana) || w->isWindow())
            continue;
        const QRect r(w->mapTo(&ventana, QPoint(0, 0)), w->size());
        if (!marco.contains(r))
            fallas << nombre(w) + " fuera de la ventana";
        QString texto;
        int disponible = w->width();
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap()) {
            texto = l->text();
            disponible = l->contentsRect().width();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            texto = b->text();
            // Room for the button's frame and padding.
            disponible = b->width() - 8;
        }
        texto.remove('&');
        if (!texto.isEmpty() && w->fontMetrics().horizontalAdvance(texto) > disponible)
            fallas << nombre(w) + " no muestra entero \"" + texto + "\"";
        // The headings of a grid or a list in columns.
        if (auto* h = qobject_cast<QHeaderView*>(w); h && h->orientation() == Qt::Horizontal && h->model()) {
            for (int i = 0; i < h->count(); ++i) {
                if (h->isSectionHidden(i))
                    continue;
                const QString titulo = h->model()->headerData(i, Qt::Horizontal).toString();
                if (h->fontMetrics().horizontalAdvance(titulo) + 6 > h->sectionSize(i))
                    fallas << nombre(h->parentWidget()) + " no muestra entero el título \"" + titulo + "\"";
            }
        }
    }
    const QString carpeta = qEnvironmentVariable("HATORIS_CAPTURAS");
    if (!carpeta.isEmpty()) {
        QDir().mkpath(carpeta);
        ventana.grab().save(carpeta + "/" + nombreCaptura + ".png");
    }
    return fallas;
}
