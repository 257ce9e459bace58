#include "platform/ribbon/RibbonButton.h"

#include "platform/ribbon/RibbonBar.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace ribbon {

namespace {

constexpr int kPadX = 5;
constexpr int kPadY = 3;
constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;
constexpr int kIconGap = 4;
constexpr int kArrowWidth = 7;
constexpr int kArrowHeight = 4;
constexpr int kArrowGap = 4;

void drawArrow(QPainter& p, const QRect& r, const QColor& color)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.left() + r.width() / 2.0, r.bottom() + 1);
    path.lineTo(r.right() + 1, r.top());
    path.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, color);
    p.restore();
}

} // namespace

RibbonButton::RibbonButton(RibbonBar* bar, QWidget* parent) : QToolButton(parent), m_bar(bar)
{
    setAutoRaise(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void RibbonButton::setPresentation(Presentation presentation)
{
    m_presentation = presentation;
    updateGeometry();
    update();
}

void RibbonButton::setKind(Kind kind)
{
    m_kind = kind;
    setPopupMode(kind == Split ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
    updateEnabled();
    updateGeometry();
}

void RibbonButton::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    setText(caption);
    updateGeometry();
    update();
}

void RibbonButton::setPicture(const QIcon& picture)
{
    const bool changed = picture.isNull() != m_picture.isNull();
    m_picture = picture;
    if (changed)
        updateGeometry();
    update();
}

void RibbonButton::setParts(bool mainEnabled, bool arrowEnabled)
{
    m_mainEnabled = mainEnabled;
    m_arrowEnabled = arrowEnabled;
    updateEnabled();
    update();
}

void RibbonButton::setSystemLook(bool on)
{
    m_systemLook = on;
    updateGeometry();
    update();
}

void RibbonButton::updateEnabled()
{
    switch (m_kind) {
    case Plain: setEnabled(m_mainEnabled); break;
    case DropDown: setEnabled(m_arrowEnabled); break;
    case Split: setEnabled(m_mainEnabled || m_arrowEnabled); break;
    }
}

QString RibbonButton::plainCaption() const
{
    QString out;
    out.reserve(m_caption.size());
    for (int i = 0; i < m_caption.size(); ++i) {
        if (m_caption[i] == QLatin1Char('&') && i + 1 < m_caption.size()) {
            ++i;  // "&&" shows one "&"; "&x" shows "x"
        }
        out += m_caption[i];
    }
    return out;
}

int RibbonButton::lineWidth(const QString& text) const
{
    return text.isEmpty() ? 0 : fontMetrics().horizontalAdvance(text);
}

RibbonButton::Lines RibbonButton::captionLines(Presentation presentation) const
{
    const QString text = plainCaption().simplified();
    Lines best{text, QString()};
    if (presentation != Large)
        return best;
    const int arrow = m_kind == Plain ? 0 : kArrowWidth + kArrowGap;
    auto widthOf = [&](const Lines& l) {
        return std::max(lineWidth(l.first), lineWidth(l.second) + (l.second.isEmpty() ? kArrowWidth * (arrow > 0) : arrow));
    };
    int bestWidth = widthOf(best);
    // Two lines at the space that makes the wider line narrowest.
    for (int i = text.indexOf(QLatin1Char(' ')); i >= 0; i = text.indexOf(QLatin1Char(' '), i + 1)) {
        const Lines candidate{text.left(i), text.mid(i + 1)};
        const int w = widthOf(candidate);
        if (w < bestWidth) {
            best = candidate;
            bestWidth = w;
        }
    }
    return best;
}

int RibbonButton::largeHeight(const QFontMetrics& fm)
{
    return kPadY + kLargeIcon + 2 + 2 * fm.height() + kPadY;
}

int RibbonButton::smallHeight(const QFontMetrics& fm)
{
    return std::max(kSmallIcon, fm.height()) + 6;
}

QSize RibbonButton::sizeFor(Presentation presentation) const
{
    const QFontMetrics fm = fontMetrics();
    const int arrow = m_kind == Plain || m_systemLook ? 0 : kArrowWidth + kArrowGap;
    if (presentation == Large) {
        const Lines l = captionLines(Large);
        const int second = l.second.isEmpty() ? (arrow ? kArrowWidth : 0) : lineWidth(l.second) + arrow;
        const int w = std::max({kLargeIcon, lineWidth(l.first), second}) + 2 * kPadX;
        return {w, largeHeight(fm)};
    }
    const int picture = hasPicture() ? kSmallIcon + kIconGap : 0;
    const int text = lineWidth(plainCaption());
    const int split = m_kind == Split ? 2 : 0;
    if (presentation == TabRow)
        return {2 * kPadX + 6 + picture + text + arrow, fm.height() + 8};
    return {kPadX + picture + text + split + arrow + kPadX, smallHeight(fm)};
}

QRect RibbonButton::arrowRect() const
{
    if (m_kind == Plain)
        return {};
    const QFontMetrics fm = fontMetrics();
    if (m_presentation == Large) {
        const Lines l = captionLines(m_presentation);
        const int y2 = kPadY + kLargeIcon + 2 + fm.height();
        const int w2 = lineWidth(l.second);
        const int total = w2 + (w2 ? kArrowGap : 0) + kArrowWidth;
        const int x = (width() - total) / 2 + w2 + (w2 ? kArrowGap : 0);
        return {x, y2 + (fm.height() - kArrowHeight) / 2, kArrowWidth, kArrowHeight};
    }
    return {width() - kPadX - kArrowWidth, (height() - kArrowHeight) / 2, kArrowWidth, kArrowHeight};
}

QList<QPair<QString, QRect>> RibbonButton::textPieces() const
{
    const QFontMetrics fm = fontMetrics();
    QList<QPair<QString, QRect>> pieces;
    if (m_presentation == Large) {
        const Lines l = captionLines(m_presentation);
        const int y1 = kPadY + kLargeIcon + 2;
        const int w1 = lineWidth(l.first);
        if (!l.first.isEmpty())
            pieces.append({l.first, QRect((width() - w1) / 2, y1, w1, fm.height())});
        if (!l.second.isEmpty()) {
            const int w2 = lineWidth(l.second);
            const int total = w2 + (m_kind == Plain ? 0 : kArrowGap + kArrowWidth);
            pieces.append({l.second, QRect((width() - total) / 2, y1 + fm.height(), w2, fm.height())});
        }
        return pieces;
    }
    const QString text = plainCaption();
    if (text.isEmpty())
        return pieces;
    const int picture = hasPicture() ? kSmallIcon + kIconGap : 0;
    const int x = m_presentation == TabRow ? kPadX + 3 + picture : kPadX + picture;
    pieces.append({text, QRect(x, (height() - fm.height()) / 2, lineWidth(text), fm.height())});
    return pieces;
}

bool RibbonButton::hitButton(const QPoint& pos) const
{
    if (!rect().contains(pos))
        return false;
    if (m_kind != Split)
        return true;
    if (m_presentation == Large)
        return pos.y() < kPadY + kLargeIcon + 2;
    return pos.x() < arrowRect().left() - kArrowGap / 2;
}

void RibbonButton::openDropDown()
{
    if (menu()) {
        menu()->setFont(font());
        showMenu();
    } else {
        emit dropDownRequested();
    }
}

void RibbonButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_kind == Plain) {
        QToolButton::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (m_kind == DropDown || !hitButton(pos)) {
        if (m_arrowEnabled)
            openDropDown();
        return;
    }
    if (m_mainEnabled)
        QAbstractButton::mousePressEvent(event);
}

void RibbonButton::enterEvent(QEnterEvent* event)
{
    QToolButton::enterEvent(event);
    update();
}

void RibbonButton::leaveEvent(QEvent* event)
{
    QToolButton::leaveEvent(event);
    m_hoverArrow = false;
    update();
}

void RibbonButton::mouseMoveEvent(QMouseEvent* event)
{
    const bool overArrow = m_kind == Split && !hitButton(event->position().toPoint());
    if (overArrow != m_hoverArrow) {
        m_hoverArrow = overArrow;
        update();
    }
    QToolButton::mouseMoveEvent(event);
}

void RibbonButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const Colors& c = m_bar->colors();
    const QRect r = rect();
    const bool large = m_presentation == Large;
    const bool hovered = underMouse() && isEnabled();

    // The two parts of a split button.
    QRect mainPart = r;
    QRect arrowPart;
    if (m_kind == Split) {
        if (large) {
            mainPart = QRect(0, 0, r.width(), kPadY + kLargeIcon + 2);
            arrowPart = QRect(0, mainPart.bottom() + 1, r.width(), r.height() - mainPart.height());
        } else {
            const int x = arrowRect().left() - kArrowGap / 2;
            mainPart = QRect(0, 0, x, r.height());
            arrowPart = QRect(x, 0, r.width() - x, r.height());
        }
    }

    if (m_systemLook) {
        p.fillRect(r, hovered ? c.system.lighter(115) : c.system);
    } else if (isDown() || isChecked()) {
        p.fillRect(r, c.pressed);
    } else if (hovered) {
        if (m_kind == Split) {
            const bool onArrow = m_hoverArrow;
            if (onArrow ? m_arrowEnabled : m_mainEnabled)
                p.fillRect(onArrow ? arrowPart : mainPart, c.hover);
            p.setPen(c.hover.darker(120));
            p.drawRect(r.adjusted(0, 0, -1, -1));
            if (large)
                p.drawLine(arrowPart.topLeft(), arrowPart.topRight());
            else
                p.drawLine(arrowPart.topLeft(), arrowPart.bottomLeft());
        } else {
            p.fillRect(r, c.hover);
        }
    }

    const bool mainOn = m_kind == DropDown ? m_arrowEnabled : m_mainEnabled;
    const bool textOn = (m_kind == Split && large) ? m_arrowEnabled : (m_kind == DropDown ? m_arrowEnabled : m_mainEnabled);
    const QColor baseText = m_systemLook ? c.systemText : (m_presentation == TabRow ? c.barText : c.text);
    QColor textColor = baseText;
    if (!textOn)
        textColor.setAlphaF(0.45f);

    if (hasPicture()) {
        const int size = large ? kLargeIcon : kSmallIcon;
        const QRect iconRect = large ? QRect((r.width() - size) / 2, kPadY, size, size)
                                     : QRect(m_presentation == TabRow ? kPadX + 3 : kPadX, (r.height() - size) / 2, size, size);
        QPixmap pm = m_picture.pixmap(QSize(size, size), devicePixelRatioF(), mainOn ? QIcon::Normal : QIcon::Disabled);
        if (m_systemLook) {
            // On the system button's colour the picture takes the colour of its caption.
            QPainter tint(&pm);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(pm.rect(), c.systemText);
        }
        p.drawPixmap(iconRect, pm);
    }
    p.setPen(textColor);
    for (const auto& [text, rect] : textPieces())
        p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    if (m_kind != Plain && !m_systemLook) {
        QColor arrowColor = baseText;
        if (!m_arrowEnabled)
            arrowColor.setAlphaF(0.45f);
        drawArrow(p, arrowRect(), arrowColor);
    }
}

} // namespace ribbon
