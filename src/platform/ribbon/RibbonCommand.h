// The state that all controls of one command id share, reached by id. Setting a property
// sets it on every control of the id; an id that no control carries is skipped silently.
// A command that is not available (its work is not in the program) shows disabled on every
// control, whatever their own enabled flag says, until it is made available.
#pragma once

#include <QList>
#include <QString>

namespace ribbon {

class Control;
class RibbonBar;

class Command {
public:
    int Id() const { return m_id; }
    // The controls that carry the id, in ribbon order.
    QList<Control*> controls() const;
    bool exists() const { return !controls().isEmpty(); }

    // Read from the first control; false or empty when none.
    bool Enabled() const;
    bool Visible() const;
    bool Checked() const;
    QString Caption() const;
    void setEnabled(bool enabled);
    void setVisible(bool visible);
    void setChecked(bool checked);
    void setCaption(const QString& caption);

    bool isAvailable() const { return m_available; }
    void setAvailable(bool available);

private:
    friend class RibbonBar;
    Command(RibbonBar* bar, int id) : m_bar(bar), m_id(id) {}

    RibbonBar* m_bar;
    int m_id;
    bool m_available = true;
};

} // namespace ribbon
