#include "RevisionDiseno.h"

#include "platform/ribbon/RibbonButton.h"
#include "platform/ribbon/RibbonGroupWidget.h"
#include "platform/ribbon/RibbonTabBar.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

namespace {

struct Texto {
    QString texto;
    QRect donde;  // in the widget's coordinates
    QFont fuente;
};

QString nombre(const QWidget* w)
{
    QString n = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        n += "#" + w->objectName();
    return n;
}

QString ruta(const QWidget* w, const QWidget* ventana)
{
    QStringList partes;
    for (const QWidget* p = w; p && p != ventana; p = p->parentWidget())
        partes.prepend(nombre(p));
    return partes.join(" > ");
}

QString sinAtajo(const QString& t)
{
    QString s;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('&') && i + 1 < t.size())
            ++i;
        s += t[i];
    }
    return s;
}

int ancho(const QFont& f, const QString& texto)
{
    int w = 0;
    for (const QString& linea : texto.split(QLatin1Char('\n')))
        w = std::max(w, QFontMetrics(f).horizontalAdvance(linea));
    return w;
}

// Content that scrolls may stand outside its viewport, and the working windows of a document
// area are windows of their own.
bool dentroDeDesplazable(const QWidget* w, const QWidget* ventana)
{
    for (const QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget()) {
        if (qobject_cast<const QMdiArea*>(p))
            return true;
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()))
            if (area->viewport() == p)
                return true;
    }
    return false;
}

QStyleOptionButton opcionBoton(const QAbstractButton* b)
{
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    return o;
}

// The texts a widget draws, each with the rectangle it has for it.
QList<Texto> textos(QWidget* w)
{
    QList<Texto> t;
    const QFont f = w->font();
    if (auto* b = qobject_cast<ribbon::RibbonButton*>(w)) {
        for (const auto& [texto, donde] : b->textPieces())
            t.append({texto, donde, f});
    } else if (auto* g = qobject_cast<ribbon::GroupWidget*>(w)) {
        for (const auto& [texto, donde] : g->textPieces())
            t.append({texto, donde, f});
    } else if (auto* p = qobject_cast<ribbon::RibbonTabBar*>(w)) {
        for (const auto& [texto, donde] : p->textPieces())
            t.append({texto, donde, p->captionFont()});
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty())
            return t;
        const QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const bool rico = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (l->wordWrap() || rico) {
            // Wrapped or rich text: the height it needs at the label's width, the width of its
            // longest word.
            QTextDocument doc;
            doc.setDefaultFont(f);
            doc.setDocumentMargin(0);
            if (rico)
                doc.setHtml(l->text());
            else
                doc.setPlainText(l->text());
            if (!l->wordWrap()) {
                doc.setTextWidth(-1);
                t.append({l->text(), QRect(r.topLeft(), QSize(r.width(), r.height())), f});
                if (doc.idealWidth() > r.width() + 1 || doc.size().height() > r.height() + 1)
                    t.last().donde.setWidth(-1);
            } else {
                doc.setTextWidth(r.width());
                if (doc.size().height() > r.height() + 1 || doc.idealWidth() > r.width() + 1)
                    t.append({l->text(), QRect(r.topLeft(), QSize(-1, r.height())), f});
            }
            return t;
        }
        const QString texto = sinAtajo(l->text());
        const int lineas = static_cast<int>(texto.count(QLatin1Char('\n'))) + 1;
        const int alto = QFontMetrics(f).height() + (lineas - 1) * QFontMetrics(f).lineSpacing();
        QRect donde = r;
        if (alto > r.height() + 1)
            donde.setHeight(-1);
        t.append({texto, donde, f});
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        const QStyleOptionButton o = opcionBoton(c);
        t.append({sinAtajo(c->text()), c->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, c), f});
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
        const QStyleOptionButton o = opcionBoton(r);
        t.append({sinAtajo(r->text()), r->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, r), f});
    } else if (auto* p = qobject_cast<QPushButton*>(w)) {
        if (p->text().isEmpty())
            return t;
        const QStyleOptionButton o = opcionBoton(p);
        QRect r = p->style()->subElementRect(QStyle::SE_PushButtonContents, &o, p);
        if (!p->icon().isNull())
            r.setWidth(r.width() - p->iconSize().width() - 4);
        t.append({sinAtajo(p->text()), r, f});
    } else if (auto* b = qobject_cast<QToolButton*>(w)) {
        if (b->text().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return t;
        QRect r = b->rect().adjusted(3, 3, -3, -3);
        if (b->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !b->icon().isNull())
            r.setLeft(r.left() + b->iconSize().width() + 4);
        if (b->menu() || b->popupMode() == QToolButton::MenuButtonPopup)
            r.setWidth(r.width() - b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, b));
        t.append({sinAtajo(b->text()), r, f});
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty())
            return t;
        int extra = 16;
        if (g->isCheckable())
            extra += g->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
        t.append({sinAtajo(g->title()), QRect(8, 0, g->width() - extra, QFontMetrics(f).height()), f});
    } else if (auto* tb = qobject_cast<QTabBar*>(w)) {
        const int hueco = tb->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tb);
        for (int i = 0; i < tb->count(); ++i) {
            if (!tb->isTabVisible(i))
                continue;
            const QRect r = tb->tabRect(i);
            t.append({sinAtajo(tb->tabText(i)), QRect(r.x() + hueco / 2, r.y(), r.width() - hueco, r.height()), f});
        }
    } else if (auto* h = qobject_cast<QHeaderView*>(w)) {
        const QAbstractItemModel* m = h->model();
        if (!m)
            return t;
        const int margen = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        const int cuenta = h->orientation() == Qt::Horizontal ? m->columnCount(h->rootIndex()) : m->rowCount(h->rootIndex());
        for (int i = 0; i < cuenta && h->orientation() == Qt::Horizontal; ++i) {
            if (h->isSectionHidden(i) || h->sectionSize(i) == 0)
                continue;
            const QString texto = m->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            int libre = h->sectionSize(i) - 2 * margen;
            if (h->isSortIndicatorShown() && h->sortIndicatorSection() == i)
                libre -= h->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, h);
            // A section scrolled partly out of view is not cut: only its room counts.
            const int x = h->sectionViewportPosition(i) + margen;
            t.append({texto, QRect(x >= 0 && x + libre <= h->width() ? x : 0, 0, libre, h->height()), f});
        }
    }
    return t;
}

void procesar()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

} // namespace

QStringList fallasDeDiseno(QWidget* ventana)
{
    QStringList fallas;
    if (!ventana->isVisible())
        ventana->show();
    procesar();
    const QString titulo = ventana->windowTitle();

    if (ventana->layout()) {
        const QSize minimo = ventana->layout()->totalMinimumSize();
        if (ventana->width() < minimo.width() || ventana->height() < minimo.height())
            fallas << QStringLiteral("la ventana (%1x%2) es más pequeña que su contenido (%3x%4)")
                          .arg(ventana->width()).arg(ventana->height()).arg(minimo.width()).arg(minimo.height());
    }
    if (ventana->isWindow() && !titulo.isEmpty()) {
        // Room for the title beside the frame's icon and buttons (a dialog has only "close").
        const bool dialogo = ventana->windowType() == Qt::Dialog;
        const int necesario = QFontMetrics(QApplication::font()).horizontalAdvance(titulo) + (dialogo ? 70 : 125);
        if (ventana->width() < necesario)
            fallas << QStringLiteral("el título \"%1\" no cabe en %2 píxeles").arg(titulo).arg(ventana->width());
    }

    QList<QWidget*> visibles;
    for (QWidget* w : ventana->findChildren<QWidget*>())
        if (!w->isWindow() && w->isVisibleTo(ventana) && !dentroDeDesplazable(w, ventana))
            visibles.append(w);
    if (visibles.isEmpty())
        fallas << QStringLiteral("la ventana está vacía");

    for (QWidget* w : visibles) {
        QWidget* padre = w->parentWidget();
        const bool desplazado = qobject_cast<QAbstractScrollArea*>(padre->parentWidget()) &&
                                static_cast<QAbstractScrollArea*>(padre->parentWidget())->viewport() == padre;
        if (!desplazado && !padre->rect().contains(w->geometry()) && w->width() > 0 && w->height() > 0)
            fallas << QStringLiteral("%1 sale de su contenedor (%2,%3 %4x%5 en %6x%7)")
                          .arg(ruta(w, ventana))
                          .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                          .arg(padre->width()).arg(padre->height());
        for (const Texto& t : textos(w)) {
            if (t.texto.trimmed().isEmpty())
                continue;
            const int necesario = t.donde.width() < 0 ? INT_MAX : ancho(t.fuente, t.texto);
            if (t.donde.width() < 0 || t.donde.height() < 0 || necesario > t.donde.width() + 1)
                fallas << QStringLiteral("%1: el texto \"%2\" no cabe (%3 píxeles de %4)")
                              .arg(ruta(w, ventana), t.texto)
                              .arg(necesario == INT_MAX ? -1 : necesario)
                              .arg(t.donde.width());
            else if (!w->rect().contains(t.donde.adjusted(0, 0, 0, -1)) && t.donde.width() > 0)
                fallas << QStringLiteral("%1: el texto \"%2\" sale del control").arg(ruta(w, ventana), t.texto);
        }
    }

    // Siblings over each other (pages of a stack stand on one another by design).
    for (QWidget* w : visibles) {
        if (qobject_cast<QStackedWidget*>(w->parentWidget()))
            continue;
        for (QWidget* otro : visibles) {
            if (otro <= w || otro->parentWidget() != w->parentWidget())
                continue;
            const QRect comun = w->geometry().intersected(otro->geometry());
            if (comun.width() > 1 && comun.height() > 1)
                fallas << QStringLiteral("%1 tapa a %2").arg(ruta(w, ventana), nombre(otro));
        }
    }
    return fallas;
}

::testing::AssertionResult disenoCorrecto(QWidget* ventana)
{
    const QStringList fallas = fallasDeDiseno(ventana);
    if (fallas.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << nombre(ventana).toStdString() << " \"" << ventana->windowTitle().toStdString()
                                         << "\":\n  " << fallas.join("\n  ").toStdString();
}
