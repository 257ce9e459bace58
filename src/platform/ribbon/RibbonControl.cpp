#include "platform/ribbon/RibbonControl.h"

#include "platform/ribbon/RibbonBar.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QToolButton>

namespace ribbon {

Control::Control(RibbonBar* bar, int type, int id, const QString& caption)
    : m_bar(bar), m_type(type), m_id(id), m_iconId(id), m_caption(caption)
{
    m_action = new QAction(caption, bar);
    if (type == CheckBoxControl || type == RadioButtonControl)
        m_action->setCheckable(true);
    if (type == PopupControl || type == SplitButtonControl) {
        m_menu = new QMenu(bar);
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
    delete m_buttonSeparator;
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

void Control::setVisible(bool visible)
{
    m_visible = visible;
    refresh();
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

QToolButton* Control::createButton(QWidget* parent, bool large)
{
    m_buttonSeparator = new QFrame(parent);
    static_cast<QFrame*>(m_buttonSeparator)->setFrameShape(QFrame::VLine);
    static_cast<QFrame*>(m_buttonSeparator)->setFrameShadow(QFrame::Sunken);
    m_button = new QToolButton(parent);
    m_button->setObjectName(QStringLiteral("ctl%1").arg(m_id));
    m_button->setAutoRaise(true);
    if (large) {
        m_button->setIconSize(QSize(32, 32));
        m_button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    m_button->setDefaultAction(m_action);
    if (m_type == PopupControl) {
        m_button->setMenu(m_menu);
        m_button->setPopupMode(QToolButton::InstantPopup);
    } else if (m_type == SplitButtonControl) {
        m_button->setMenu(m_menu);
        m_button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    refresh();
    return m_button;
}

void Control::refresh()
{
    const bool enabled = isEffectivelyEnabled();
    m_action->setText(m_caption);
    m_action->setEnabled(enabled);
    m_action->setVisible(m_visible);
    if (m_action->isCheckable())
        m_action->setChecked(m_checked);
    const bool hasIcon = m_style != 1 && m_bar->images().contains(m_iconId);
    m_action->setIcon(hasIcon ? m_bar->images().icon(m_iconId) : QIcon());
    if (m_menu) {
        m_menu->setTitle(m_caption);
        m_menu->setEnabled(enabled);
    }
    if (m_separator)
        m_separator->setVisible(m_beginGroup && m_visible);
    if (m_button) {
        m_button->setVisible(m_visible);
        m_button->setEnabled(enabled);
    }
    if (m_buttonSeparator)
        m_buttonSeparator->setVisible(m_beginGroup && m_visible);
}

} // namespace ribbon
