// A group of a ribbon tab: a caption under a row of controls. Its id is unique only within
// its tab; the same id may stand in several tabs.
#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace ribbon {

class Control;
class GroupWidget;
class RibbonBar;
class Tab;

class Group {
public:
    ~Group();
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    int Id() const { return m_id; }
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    // The controls are centred within the group's width.
    bool ControlsCentered() const { return m_centered; }
    void setControlsCentered(bool centered);

    Control* addControl(int type, int id, const QString& caption);
    QList<Control*> Controls() const;
    // The first top-level control of the type (AnyControl for any) with that id.
    Control* findControl(int type, int id) const;
    // The first button with that id among the controls, also one level inside their drop-downs.
    Control* findButton(int id) const;

    Tab* tab() const { return m_tab; }
    GroupWidget* widget() const { return m_widget; }

private:
    friend class Tab;
    friend class Control;
    Group(RibbonBar* bar, Tab* tab, const QString& caption, int id);
    // A control's caption, picture or visibility changed: the page lays out again.
    void controlsChanged();
    // A control's enabled state changed.
    void stateChanged();

    RibbonBar* m_bar;
    Tab* m_tab;
    int m_id;
    QString m_caption;
    bool m_visible = true;
    bool m_centered = false;
    GroupWidget* m_widget = nullptr;
    std::vector<std::unique_ptr<Control>> m_controls;
};

} // namespace ribbon
