#include "platform/ribbon/RibbonCommand.h"

#include "platform/ribbon/RibbonBar.h"

namespace ribbon {

QList<Control*> Command::controls() const
{
    return m_bar->controlsOf(m_id);
}

bool Command::Enabled() const
{
    const QList<Control*> c = controls();
    return !c.isEmpty() && c.first()->Enabled();
}

bool Command::Visible() const
{
    const QList<Control*> c = controls();
    return !c.isEmpty() && c.first()->Visible();
}

bool Command::Checked() const
{
    const QList<Control*> c = controls();
    return !c.isEmpty() && c.first()->Checked();
}

QString Command::Caption() const
{
    const QList<Control*> c = controls();
    return c.isEmpty() ? QString() : c.first()->Caption();
}

void Command::setEnabled(bool enabled)
{
    for (Control* c : controls())
        c->setEnabled(enabled);
}

void Command::setVisible(bool visible)
{
    for (Control* c : controls())
        c->setVisible(visible);
}

void Command::setChecked(bool checked)
{
    for (Control* c : controls())
        c->setChecked(checked);
}

void Command::setCaption(const QString& caption)
{
    for (Control* c : controls())
        c->setCaption(caption);
}

void Command::setAvailable(bool available)
{
    m_available = available;
    for (Control* c : controls())
        c->refresh();
}

} // namespace ribbon
