#include "platform/ribbon/RibbonGroup.h"

#include "platform/ribbon/RibbonBar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace ribbon {

Group::Group(RibbonBar* bar, Tab* tab, const QString& caption, int id)
    : m_bar(bar), m_tab(tab), m_id(id), m_caption(caption)
{
    m_frame = new QFrame(tab->page());
    m_frame->setObjectName(QStringLiteral("grupo%1").arg(id));
    m_frame->setProperty("ribbonGroup", true);
    m_frame->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(m_frame);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(0);
    m_row = new QHBoxLayout;
    m_row->setSpacing(2);
    column->addLayout(m_row, 1);
    m_label = new QLabel(caption, m_frame);
    m_label->setAlignment(Qt::AlignHCenter);
    m_label->setTextFormat(Qt::PlainText);
    column->addWidget(m_label);
}

Group::~Group()
{
    m_controls.clear();
    delete m_frame;
}

void Group::setCaption(const QString& caption)
{
    m_caption = caption;
    m_label->setText(caption);
}

void Group::setVisible(bool visible)
{
    m_visible = visible;
    m_frame->setVisible(visible);
}

void Group::setControlsCentered(bool centered)
{
    m_centered = centered;
    m_row->setAlignment(centered ? Qt::AlignHCenter : (Qt::AlignLeft | Qt::AlignTop));
}

Control* Group::addControl(int type, int id, const QString& caption)
{
    auto control = std::unique_ptr<Control>(new Control(m_bar, type, id, caption));
    control->m_group = this;
    QToolButton* button = control->createButton(m_frame, true);
    m_row->addWidget(control->m_buttonSeparator);
    m_row->addWidget(button);
    Control* c = control.get();
    m_controls.push_back(std::move(control));
    return c;
}

QList<Control*> Group::Controls() const
{
    QList<Control*> list;
    for (const auto& c : m_controls)
        list.append(c.get());
    return list;
}

Control* Group::findControl(int type, int id) const
{
    for (const auto& c : m_controls)
        if (c->Id() == id && (type == AnyControl || c->Type() == type))
            return c.get();
    return nullptr;
}

Control* Group::findButton(int id) const
{
    for (const auto& c : m_controls) {
        if (c->Id() == id && c->Type() == ButtonControl)
            return c.get();
        if (Control* inside = c->findControl(ButtonControl, id, false, false))
            return inside;
    }
    return nullptr;
}

} // namespace ribbon
