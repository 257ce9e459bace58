#include "platform/ribbon/RibbonTabBar.h"

#include "platform/ribbon/RibbonBar.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ribbon {

namespace {
constexpr int kMaxPadding = 12;
constexpr int kMinPadding = 4;
constexpr int kMinPixelSize = 7;
} // namespace

RibbonTabBar::RibbonTabBar(RibbonBar* bar, QWidget* parent) : QWidget(parent), m_bar(bar)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_captionFont = font();
}

void RibbonTabBar::insertTab(int index, const QString& text)
{
    index = std::clamp(index, 0, count());
    m_tabs.insert(index, TabEntry{text, true});
    if (m_current >= index)
        ++m_current;
    if (m_current < 0)
        setCurrentIndex(index);
    fitTo(m_fitWidth);
}

void RibbonTabBar::removeTab(int index)
{
    if (index < 0 || index >= count())
        return;
    m_tabs.removeAt(index);
    if (m_current > index || m_current >= count())
        --m_current;
    if (count() == 0)
        m_current = -1;
    ensureCurrentVisible();
    fitTo(m_fitWidth);
}

QString RibbonTabBar::tabText(int index) const
{
    return index >= 0 && index < count() ? m_tabs[index].text : QString();
}

void RibbonTabBar::setTabText(int index, const QString& text)
{
    if (index < 0 || index >= count() || m_tabs[index].text == text)
        return;
    m_tabs[index].text = text;
    fitTo(m_fitWidth);
}

bool RibbonTabBar::isTabVisible(int index) const
{
    return index >= 0 && index < count() && m_tabs[index].visible;
}

void RibbonTabBar::setTabVisible(int index, bool visible)
{
    if (index < 0 || index >= count() || m_tabs[index].visible == visible)
        return;
    m_tabs[index].visible = visible;
    ensureCurrentVisible();
    fitTo(m_fitWidth);
}

void RibbonTabBar::ensureCurrentVisible()
{
    if (m_current >= 0 && isTabVisible(m_current))
        return;
    for (int i = 0; i < count(); ++i)
        if (m_tabs[i].visible) {
            setCurrentIndex(i);
            return;
        }
}

void RibbonTabBar::setCurrentIndex(int index)
{
    if (index < 0 || index >= count() || index == m_current)
        return;
    m_current = index;
    update();
    emit currentChanged(index);
}

QRect RibbonTabBar::tabRect(int index) const
{
    return index >= 0 && index < m_rects.size() ? m_rects[index] : QRect();
}

int RibbonTabBar::widthFor(const QFont& f, int padding) const
{
    const QFontMetrics fm(f);
    int w = 0;
    for (const TabEntry& t : m_tabs)
        if (t.visible)
            w += fm.horizontalAdvance(t.text) + 2 * padding;
    return w;
}

void RibbonTabBar::fitTo(int width)
{
    m_fitWidth = width;
    QFont f = font();
    int padding = kMaxPadding;
    if (width > 0 && widthFor(f, padding) > width) {
        const int visible = static_cast<int>(std::count_if(m_tabs.cbegin(), m_tabs.cend(), [](const TabEntry& t) { return t.visible; }));
        const int text = widthFor(f, 0);
        padding = std::max(kMinPadding, visible ? (width - text) / (2 * visible) : kMaxPadding);
        // Still too wide: a smaller font for the captions, never a cut caption.
        int pixels = QFontInfo(f).pixelSize();
        while (widthFor(f, padding) > width && pixels > kMinPixelSize) {
            f.setPixelSize(--pixels);
        }
    }
    m_padding = padding;
    m_captionFont = f;
    relayout();
}

int RibbonTabBar::neededWidth() const
{
    return widthFor(m_captionFont, m_padding);
}

void RibbonTabBar::relayout()
{
    const QFontMetrics fm(m_captionFont);
    m_rects.clear();
    int x = 0;
    const int h = height() > 0 ? height() : sizeHint().height();
    for (const TabEntry& t : m_tabs) {
        if (!t.visible) {
            m_rects.append(QRect());
            continue;
        }
        const int w = fm.horizontalAdvance(t.text) + 2 * m_padding;
        m_rects.append(QRect(x, 0, w, h));
        x += w;
    }
    updateGeometry();
    update();
}

QSize RibbonTabBar::sizeHint() const
{
    return {neededWidth(), QFontMetrics(font()).height() + 8};
}

QSize RibbonTabBar::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

QList<QPair<QString, QRect>> RibbonTabBar::textPieces() const
{
    const QFontMetrics fm(m_captionFont);
    QList<QPair<QString, QRect>> pieces;
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        if (r.isNull())
            continue;
        const int w = fm.horizontalAdvance(m_tabs[i].text);
        pieces.append({m_tabs[i].text, QRect(r.x() + (r.width() - w) / 2, (r.height() - fm.height()) / 2, w, fm.height())});
    }
    return pieces;
}

void RibbonTabBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const Colors& c = m_bar->colors();
    p.setFont(m_captionFont);
    const QList<QPair<QString, QRect>> pieces = textPieces();
    int piece = 0;
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        if (r.isNull())
            continue;
        if (i == m_current) {
            p.fillRect(r, c.page);
            p.setPen(c.border);
            p.drawLine(r.bottomLeft(), r.topLeft());
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topRight(), r.bottomRight());
        } else if (i == m_hover) {
            p.fillRect(r.adjusted(1, 2, -1, 0), c.hover);
        }
        p.setPen(i == m_current ? c.text : c.barText);
        const auto& [text, rect] = pieces[piece++];
        p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
}

void RibbonTabBar::mousePressEvent(QMouseEvent* event)
{
    for (int i = 0; i < count(); ++i)
        if (tabRect(i).contains(event->position().toPoint())) {
            setCurrentIndex(i);
            return;
        }
}

void RibbonTabBar::mouseMoveEvent(QMouseEvent* event)
{
    int hover = -1;
    for (int i = 0; i < count(); ++i)
        if (tabRect(i).contains(event->position().toPoint()))
            hover = i;
    if (hover != m_hover) {
        m_hover = hover;
        update();
    }
}

void RibbonTabBar::leaveEvent(QEvent*)
{
    m_hover = -1;
    update();
}

void RibbonTabBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        fitTo(m_fitWidth);
    QWidget::changeEvent(event);
}

} // namespace ribbon
