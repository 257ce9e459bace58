#include "platform/ribbon/RibbonGroup.h"

#include "platform/ribbon/RibbonBar.h"
#include "platform/ribbon/RibbonButton.h"
#include "platform/ribbon/RibbonGroupWidget.h"

namespace ribbon {

Group::Group(RibbonBar* bar, Tab* tab, const QString& caption, int id)
    : m_bar(bar), m_tab(tab), m_id(id), m_caption(caption)
{
    m_widget = new GroupWidget(bar, this, tab->page());
    m_widget->setObjectName(QStringLiteral("grupo%1").arg(id));
}

Group::~Group()
{
    m_controls.clear();
    delete m_widget;
}

void Group::setCaption(const QString& caption)
{
    m_caption = caption;
    controlsChanged();
}

void Group::setVisible(bool visible)
{
    m_visible = visible;
    m_widget->setVisible(visible);
    m_tab->relayout();
}

void Group::setControlsCentered(bool centered)
{
    m_centered = centered;
    m_widget->relayout();
}

Control* Group::addControl(int type, int id, const QString& caption)
{
    auto control = std::unique_ptr<Control>(new Control(m_bar, type, id, caption));
    control->m_group = this;
    RibbonButton* button = control->createButton(m_widget->body(), RibbonButton::Large);
    button->show();
    Control* c = control.get();
    m_controls.push_back(std::move(control));
    c->refresh();
    controlsChanged();
    return c;
}

void Group::controlsChanged()
{
    m_widget->refreshCollapsedButton();
    m_tab->relayout();
}

void Group::stateChanged()
{
    m_widget->refreshCollapsedButton();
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
