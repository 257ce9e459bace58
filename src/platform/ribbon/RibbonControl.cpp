#include "platform/ribbon/RibbonControl.h"

#include "platform/ribbon/RibbonBar.h"
#include "platform/ribbon/RibbonButton.h"

#include <QAction>
#include <QMenu>

namespace ribbon {

Control::Control(RibbonBar* bar, int type, int id, const QString& caption)
    : m_bar(bar), m_type(type), m_id(id), m_iconId(id), m_caption(caption)
{
    m_action = new QAction(caption, bar);
    if (type == CheckBoxControl || type == RadioButtonControl)
        m_action->setCheckable(true);
    if (type == PopupControl || type == SplitButtonControl) {
        m_menu = new QMenu(bar);
        // The ribbon's font size reaches its menus too.
        m_menu->setAttribute(Qt::WA_WindowPropagation);
        m_menu->setTitle(caption);
        if (type == PopupControl)
            m_action->setMenu(m_menu);
    }
    QObject::connect(m_action, &QAction::triggered, bar, [this] {
        // The check mark is the program's to set: undo the platform's own toggle.
        if (m_action->isCheckable())
            m_action->setChecked(m_checked);
        execute();
    });
    refresh();
}

Control::~Control()
{
    removeChildren();
    delete m_button;
    delete m_separator;
    delete m_action;
    delete m_menu;
}

void Control::removeChildren()
{
    m_children.clear();
}

void Control::setCaption(const QString& caption)
{
    m_caption = caption;
    refresh();
    if (m_group && !m_parentControl)
        m_group->controlsChanged();
}

void Control::setEnabled(bool enabled)
{
    m_enabled = enabled;
    refresh();
}

bool Control::isEffectivelyEnabled() const
{
    if (!m_enabled)
        return false;
    const Command* c = m_id != 0 ? m_bar->command(m_id) : nullptr;
    return !c || c->isAvailable();
}

bool Control::hasEnabledItem() const
{
    for (const auto& c : m_children)
        if (c->m_visible && c->isShownEnabled())
            return true;
    return false;
}

bool Control::isShownEnabled() const
{
    switch (m_type) {
    case PopupControl: return isEffectivelyEnabled() && hasEnabledItem();
    case SplitButtonControl: return hasEnabledItem();
    default: return isEffectivelyEnabled();
    }
}

void Control::setVisible(bool visible)
{
    m_visible = visible;
    refresh();
    if (m_group && !m_parentControl)
        m_group->controlsChanged();
}

void Control::setChecked(bool checked)
{
    m_checked = checked;
    refresh();
}

void Control::setBeginGroup(bool begin)
{
    m_beginGroup = begin;
    if (begin && m_parentControl && !m_separator) {
        m_separator = new QAction(m_bar);
        m_separator->setSeparator(true);
        QMenu* menu = m_parentControl->menu();
        menu->insertAction(m_action, m_separator);
    }
    refresh();
    if (m_group && !m_parentControl)
        m_group->controlsChanged();
}

void Control::setIconId(int iconId)
{
    m_iconId = iconId;
    refresh();
}

void Control::setStyle(int style)
{
    m_style = style;
    refresh();
    if (m_group && !m_parentControl)
        m_group->controlsChanged();
}

void Control::setDropDownIconSize(int pixels)
{
    m_dropDownIconSize = pixels;
    if (m_menu)
        m_menu->setStyleSheet(pixels > 0 ? QStringLiteral("QMenu { icon-size: %1px; }").arg(pixels) : QString());
}

Control* Control::addControl(int type, int id, const QString& caption)
{
    if (!m_menu)
        return nullptr;
    auto control = std::unique_ptr<Control>(new Control(m_bar, type, id, caption));
    control->m_parentControl = this;
    control->m_group = m_group;
    if (control->m_type == SplitButtonControl) {
        // Inside a menu a split button shows as an entry with its own drop-down.
        control->m_action->setMenu(control->m_menu);
    }
    m_menu->addAction(control->m_action);
    Control* c = control.get();
    m_children.push_back(std::move(control));
    c->refresh();
    return c;
}

QList<Control*> Control::Controls() const
{
    QList<Control*> list;
    for (const auto& c : m_children)
        list.append(c.get());
    return list;
}

Control* Control::findControl(int type, int id, bool visibleOnly, bool recursive) const
{
    for (const auto& c : m_children) {
        if (visibleOnly && !c->m_visible)
            continue;
        if (c->m_id == id && (type == AnyControl || c->m_type == type))
            return c.get();
        if (recursive) {
            if (Control* found = c->findControl(type, id, visibleOnly, true))
                return found;
        }
    }
    return nullptr;
}

void Control::execute()
{
    if (m_type == PopupControl)
        return;
    m_bar->raiseExecute(this);
}

RibbonButton* Control::createButton(QWidget* parent, int presentation)
{
    m_button = new RibbonButton(m_bar, parent);
    m_button->setObjectName(QStringLiteral("ctl%1").arg(m_id));
    m_button->setPresentation(static_cast<RibbonButton::Presentation>(presentation));
    if (m_type == PopupControl) {
        m_button->setKind(RibbonButton::DropDown);
        m_button->setMenu(m_menu);
    } else if (m_type == SplitButtonControl) {
        m_button->setKind(RibbonButton::Split);
        m_button->setMenu(m_menu);
    }
    if (m_type == CheckBoxControl || m_type == RadioButtonControl)
        m_button->setCheckable(true);
    QObject::connect(m_button, &QAbstractButton::clicked, m_bar, [this] {
        if (m_button->isCheckable())
            m_button->setChecked(m_checked);
        if (m_type != PopupControl && isEffectivelyEnabled() && isShownEnabled())
            execute();
    });
    refresh();
    return m_button;
}

void Control::refreshState()
{
    const bool shown = isShownEnabled();
    if (m_type == PopupControl || (m_type == SplitButtonControl && m_parentControl))
        m_action->setEnabled(shown);
    else
        m_action->setEnabled(isEffectivelyEnabled() && shown);
    if (m_menu)
        m_menu->setEnabled(m_type == PopupControl ? shown : hasEnabledItem());
    if (m_button) {
        const bool items = hasEnabledItem();
        switch (m_type) {
        case PopupControl: m_button->setParts(false, shown); break;
        case SplitButtonControl: m_button->setParts(isEffectivelyEnabled() && items, items); break;
        default: m_button->setParts(isEffectivelyEnabled(), false); break;
        }
    }
    if (m_parentControl)
        m_parentControl->refreshState();
    else if (m_group)
        m_group->stateChanged();
}

void Control::refresh()
{
    m_action->setText(m_caption);
    m_action->setVisible(m_visible);
    if (m_action->isCheckable())
        m_action->setChecked(m_checked);
    const bool hasIcon = m_style != 1 && m_bar->images().contains(m_iconId);
    const QIcon icon = hasIcon ? m_bar->images().icon(m_iconId) : QIcon();
    m_action->setIcon(icon);
    if (m_menu)
        m_menu->setTitle(m_caption);
    if (m_separator)
        m_separator->setVisible(m_beginGroup && m_visible);
    if (m_button) {
        m_button->setCaption(m_caption);
        m_button->setPicture(icon);
        if (m_button->isCheckable())
            m_button->setChecked(m_checked);
        m_button->setVisible(m_visible);
    }
    refreshState();
}

} // namespace ribbon
