// A group of a ribbon tab: a caption under a row of controls. Its id is unique only within
// its tab; the same id may stand in several tabs.
#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <vector>

class QFrame;
class QHBoxLayout;
class QLabel;

namespace ribbon {

class Control;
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
    QFrame* widget() const { return m_frame; }

private:
    friend class Tab;
    Group(RibbonBar* bar, Tab* tab, const QString& caption, int id);

    RibbonBar* m_bar;
    Tab* m_tab;
    int m_id;
    QString m_caption;
    bool m_visible = true;
    bool m_centered = false;
    QFrame* m_frame = nullptr;
    QHBoxLayout* m_row = nullptr;
    QLabel* m_label = nullptr;
    std::vector<std::unique_ptr<Control>> m_controls;
};

} // namespace ribbon
