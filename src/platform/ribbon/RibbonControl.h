// One control of the ribbon: a button, pop-up, split button, check box or radio item with its
// command id. The control's state (caption, enabled, visible, checked) is its own; the state
// every control of one id shares is reached through `ribbon::Command`. A control never toggles
// its own check mark when clicked: the code that handles the command decides.
#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace ribbon {

class RibbonBar;
class RibbonButton;
class Group;

// Kinds of control, with the numbers the program uses for them.
enum ControlType : int {
    AnyControl = 0,
    ButtonControl = 1,
    PopupControl = 2,
    SplitButtonControl = 4,
    CheckBoxControl = 9,
    RadioButtonControl = 11,
};

class Control {
public:
    ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    int Id() const { return m_id; }
    int Type() const { return m_type; }

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // The flag set by the program; the control shows enabled only while its command is also
    // available (see `Command::setAvailable`).
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isEffectivelyEnabled() const;
    // Whether the user sees the control enabled: a pop-up or split button with no enabled item
    // shows disabled whatever its own state.
    bool isShownEnabled() const;
    // Whether any visible item of a pop-up or split button shows enabled.
    bool hasEnabledItem() const;
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    bool Checked() const { return m_checked; }
    void setChecked(bool checked);
    // A separator stands before the control.
    bool BeginGroup() const { return m_beginGroup; }
    void setBeginGroup(bool begin);
    // The picture shown: that of the image list under this id (the control's own id unless set).
    int IconId() const { return m_iconId; }
    void setIconId(int iconId);
    // 0: automatic presentation; 1: caption alone.
    int Style() const { return m_style; }
    void setStyle(int style);
    // Picture size of the drop-down of a pop-up or split button (0 = the platform's).
    int DropDownIconSize() const { return m_dropDownIconSize; }
    void setDropDownIconSize(int pixels);

    // Sub-controls of a pop-up or split button, in order.
    Control* addControl(int type, int id, const QString& caption);
    QList<Control*> Controls() const;
    // The first sub-control of the type (AnyControl for any) and id, searching depth first.
    Control* findControl(int type, int id, bool visibleOnly = false, bool recursive = true) const;

    Control* parentControl() const { return m_parentControl; }
    Group* group() const { return m_group; }
    RibbonBar* ribbonBar() const { return m_bar; }

    // Runs the control as a click does: its command is raised unless it is a pop-up.
    void execute();

    QAction* action() const { return m_action; }
    QMenu* menu() const { return m_menu; }
    // The button that shows a top-level control (none for sub-controls).
    RibbonButton* button() const { return m_button; }

private:
    friend class RibbonBar;
    friend class Group;
    friend class Command;
    Control(RibbonBar* bar, int type, int id, const QString& caption);
    // Builds the button that shows a top-level control, in a presentation of RibbonButton.
    RibbonButton* createButton(QWidget* parent, int presentation);
    void refresh();
    // The enabled states after an item changed, up to the top-level control.
    void refreshState();
    void removeChildren();

    RibbonBar* m_bar;
    Group* m_group = nullptr;
    Control* m_parentControl = nullptr;
    int m_type;
    int m_id;
    int m_iconId;
    QString m_caption;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_checked = false;
    bool m_beginGroup = false;
    int m_style = 0;
    int m_dropDownIconSize = 0;
    QAction* m_action = nullptr;
    QAction* m_separator = nullptr;
    QMenu* m_menu = nullptr;
    RibbonButton* m_button = nullptr;
    std::vector<std::unique_ptr<Control>> m_children;
};

} // namespace ribbon
