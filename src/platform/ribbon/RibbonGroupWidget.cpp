#include "platform/ribbon/RibbonGroupWidget.h"

#include "platform/ribbon/RibbonBar.h"
#include "platform/ribbon/RibbonButton.h"

#include <QEvent>
#include <QPainter>
#include <QScreen>

namespace ribbon {

namespace {
constexpr int kPad = 3;          // inside the group, around the controls
constexpr int kCaptionPad = 8;   // beside the caption
constexpr int kSpacing = 2;      // between controls
constexpr int kSeparator = 7;    // a separator before a control

int contentHeight(const QFontMetrics& fm)
{
    return std::max(RibbonButton::largeHeight(fm), 3 * RibbonButton::smallHeight(fm));
}

int captionHeight(const QFontMetrics& fm)
{
    return fm.height() + 4;
}

} // namespace

// The pop-up of a collapsed group: the group at full size.
class GroupPopup : public QWidget {
public:
    GroupPopup(GroupWidget* group) : QWidget(group, Qt::Popup), m_group(group) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_group->paintFrame(p, rect(), true);
        p.setPen(m_group->m_bar->colors().border);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    GroupWidget* m_group;
};

GroupWidget::GroupWidget(RibbonBar* bar, Group* group, QWidget* parent) : QWidget(parent), m_bar(bar), m_group(group)
{
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("controles"));
    m_collapsedButton = new RibbonButton(bar, this);
    m_collapsedButton->setObjectName(QStringLiteral("grupoPlegado"));
    m_collapsedButton->setKind(RibbonButton::DropDown);
    m_collapsedButton->setCaption(captionText());
    m_collapsedButton->hide();
    connect(m_collapsedButton, &RibbonButton::dropDownRequested, this, &GroupWidget::showPopup);
    m_popup = new GroupPopup(this);
    // A command run from the pop-up closes it.
    connect(bar, &RibbonBar::executed, m_popup, &QWidget::hide);
}

GroupWidget::~GroupWidget() = default;

int GroupWidget::groupHeight(const QFontMetrics& fm)
{
    return kPad + contentHeight(fm) + kPad + captionHeight(fm);
}

QString GroupWidget::captionText() const
{
    return m_group->Caption().trimmed();
}

int GroupWidget::layoutButtons(Level level, bool place) const
{
    const QFontMetrics fm = fontMetrics();
    const int top = kPad;
    const int rows = 3;
    const int rowHeight = contentHeight(fm) / rows;
    int x = 0;
    bool first = true;
    QList<RibbonButton*> column;  // small buttons waiting for their column
    int columnWidth = 0;
    auto flush = [&] {
        if (column.isEmpty())
            return;
        int row = 0;
        for (RibbonButton* b : column) {
            if (place) {
                b->setPresentation(RibbonButton::Small);
                b->setGeometry(x, top + row * rowHeight + (rowHeight - b->sizeFor(RibbonButton::Small).height()) / 2,
                               columnWidth, b->sizeFor(RibbonButton::Small).height());
            }
            ++row;
        }
        x += columnWidth + kSpacing;
        column.clear();
        columnWidth = 0;
    };
    for (Control* c : m_group->Controls()) {
        auto* b = qobject_cast<RibbonButton*>(c->button());
        if (!b || !c->Visible())
            continue;
        if (c->BeginGroup() && !first) {
            flush();
            x += kSeparator - kSpacing;
        }
        first = false;
        const bool small = level == Reduced && b->kind() != RibbonButton::DropDown && b->kind() != RibbonButton::Split;
        if (small) {
            column.append(b);
            columnWidth = std::max(columnWidth, b->sizeFor(RibbonButton::Small).width());
            if (column.size() == rows)
                flush();
            continue;
        }
        flush();
        const QSize s = b->sizeFor(RibbonButton::Large);
        if (place) {
            b->setPresentation(RibbonButton::Large);
            b->setGeometry(x, top, s.width(), s.height());
        }
        x += s.width() + kSpacing;
    }
    flush();
    return x > 0 ? x - kSpacing : 0;
}

int GroupWidget::widthAt(Level level) const
{
    const int caption = fontMetrics().horizontalAdvance(captionText()) + 2 * kCaptionPad;
    if (level == Collapsed)
        return m_collapsedButton->sizeFor(RibbonButton::Large).width() + 2 * kPad;
    return std::max(layoutButtons(level, false) + 2 * kPad, caption);
}

void GroupWidget::setLevel(Level level)
{
    if (level == m_level) {
        relayout();
        return;
    }
    const bool wasCollapsed = m_level == Collapsed;
    m_level = level;
    if (level == Collapsed) {
        m_body->setParent(m_popup);
        m_body->show();
    } else if (wasCollapsed) {
        m_popup->hide();
        m_body->setParent(this);
        m_body->show();
    }
    relayout();
}

void GroupWidget::relayout()
{
    const QFontMetrics fm = fontMetrics();
    const int height = groupHeight(fm);
    if (m_level == Collapsed) {
        m_collapsedButton->setPresentation(RibbonButton::Large);
        refreshCollapsedButton();
        const QSize s = m_collapsedButton->sizeFor(RibbonButton::Large);
        m_collapsedButton->setGeometry(kPad, kPad, s.width(), std::max(s.height(), height - 2 * kPad));
        m_collapsedButton->show();
        // The pop-up shows the group at full size.
        m_popup->setFont(font());
        const int content = layoutButtons(Full, true);
        const int width = std::max(content + 2 * kPad, fm.horizontalAdvance(captionText()) + 2 * kCaptionPad);
        m_body->setGeometry((width - content) / 2, 0, content, kPad + contentHeight(fm));
        m_popup->resize(width, height);
    } else {
        m_collapsedButton->hide();
        // Centred when the group is wider than its controls (a long caption) or asks for it.
        const int content = layoutButtons(m_level, true);
        m_body->setGeometry(std::max(kPad, (width() - content) / 2), 0, content, kPad + contentHeight(fm));
    }
    update();
}

void GroupWidget::refreshCollapsedButton()
{
    bool anyEnabled = false;
    QIcon picture;
    for (Control* c : m_group->Controls()) {
        if (!c->Visible())
            continue;
        auto* b = qobject_cast<RibbonButton*>(c->button());
        if (!b)
            continue;
        anyEnabled = anyEnabled || b->isEnabled();
        if (picture.isNull() && b->hasPicture())
            picture = b->picture();
    }
    m_collapsedButton->setCaption(captionText());
    m_collapsedButton->setPicture(picture);
    m_collapsedButton->setParts(anyEnabled, anyEnabled);
}

void GroupWidget::showPopup()
{
    relayout();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - m_popup->width())));
    }
    m_popup->move(at);
    m_popup->show();
}

QList<QPair<QString, QRect>> GroupWidget::textPieces() const
{
    if (m_level == Collapsed)
        return {};
    const QFontMetrics fm = fontMetrics();
    const QString text = captionText();
    const int w = fm.horizontalAdvance(text);
    const int capH = captionHeight(fm);
    return {{text, QRect((width() - w) / 2, height() - capH + (capH - fm.height()) / 2 - 1, w, fm.height())}};
}

void GroupWidget::paintFrame(QPainter& p, const QRect& r, bool withCaption) const
{
    const Colors& c = m_bar->colors();
    if (c.group != c.page)
        p.fillRect(r.adjusted(0, 1, -1, -1), c.group);
    p.setPen(c.border);
    p.drawLine(r.right(), r.top() + 3, r.right(), r.bottom() - 3);
    if (!withCaption)
        return;
    const QFontMetrics fm = fontMetrics();
    const QString text = captionText();
    const int w = fm.horizontalAdvance(text);
    const int capH = captionHeight(fm);
    QColor textColor = c.text;
    textColor.setAlphaF(0.8f);
    p.setPen(textColor);
    p.setFont(font());
    p.drawText(QRect((r.width() - w) / 2, r.height() - capH + (capH - fm.height()) / 2 - 1, w, fm.height()),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

void GroupWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintFrame(p, rect(), m_level != Collapsed);
}

void GroupWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void GroupWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        m_popup->setFont(font());
}

} // namespace ribbon
