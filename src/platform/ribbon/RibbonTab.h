// A tab of the ribbon: a caption in the tab row and a page of groups. The page gives each group
// the largest size at which all of them fit its width: groups are reduced from the right, and
// collapsed into one button each from the right when reducing is not enough.
#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <vector>

class QWidget;

namespace ribbon {

class Group;
class RibbonBar;

class Tab {
public:
    ~Tab();
    Tab(const Tab&) = delete;
    Tab& operator=(const Tab&) = delete;

    int Id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    // Position in the tab row, from 0.
    int Index() const;

    Group* addGroup(const QString& caption, int id);
    QList<Group*> Groups() const;
    // The first group of this tab with that id; none when the tab has no such group.
    Group* findGroup(int id) const;

    RibbonBar* ribbonBar() const { return m_bar; }
    QWidget* page() const { return m_page; }
    // Chooses the groups' sizes for the page's width and places them.
    void relayout();

private:
    friend class RibbonBar;
    Tab(RibbonBar* bar, const QString& caption, int id);

    RibbonBar* m_bar;
    int m_id;
    QString m_caption;
    bool m_visible = true;
    QWidget* m_page = nullptr;
    std::vector<std::unique_ptr<Group>> m_groups;
};

} // namespace ribbon
