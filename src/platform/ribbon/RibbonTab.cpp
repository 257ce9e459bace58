#include "platform/ribbon/RibbonTab.h"

#include "platform/ribbon/RibbonBar.h"
#include "platform/ribbon/RibbonGroupWidget.h"

#include <QEvent>
#include <QWidget>

namespace ribbon {

namespace {

constexpr int kMargin = 2;
constexpr int kSpacing = 2;

// The page of a tab: lays its groups out whenever its width or font changes.
class TabPage : public QWidget {
public:
    explicit TabPage(Tab* tab) : m_tab(tab) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        m_tab->relayout();
    }
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        m_tab->relayout();
    }
    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            m_tab->relayout();
    }

private:
    Tab* m_tab;
};

} // namespace

Tab::Tab(RibbonBar* bar, const QString& caption, int id) : m_bar(bar), m_id(id), m_caption(caption)
{
    m_page = new TabPage(this);
    m_page->setObjectName(QStringLiteral("pestana%1").arg(id));
}

Tab::~Tab()
{
    m_groups.clear();
    delete m_page;
}

void Tab::setCaption(const QString& caption)
{
    m_caption = caption;
    m_bar->tabChanged(this);
}

void Tab::setVisible(bool visible)
{
    m_visible = visible;
    m_bar->tabChanged(this);
}

int Tab::Index() const
{
    const QList<Tab*> all = m_bar->tabs();
    return static_cast<int>(all.indexOf(const_cast<Tab*>(this)));
}

Group* Tab::addGroup(const QString& caption, int id)
{
    auto group = std::unique_ptr<Group>(new Group(m_bar, this, caption, id));
    group->widget()->show();
    Group* g = group.get();
    m_groups.push_back(std::move(group));
    relayout();
    return g;
}

QList<Group*> Tab::Groups() const
{
    QList<Group*> list;
    for (const auto& g : m_groups)
        list.append(g.get());
    return list;
}

Group* Tab::findGroup(int id) const
{
    for (const auto& g : m_groups)
        if (g->Id() == id)
            return g.get();
    return nullptr;
}

void Tab::relayout()
{
    // Only a page on screen has a width to fit; a hidden one is laid out when it shows.
    if (!m_page->isVisible())
        return;
    QList<GroupWidget*> shown;
    for (const auto& g : m_groups)
        if (g->Visible())
            shown.append(g->widget());
    const int available = m_page->width() - 2 * kMargin;
    QList<GroupWidget::Level> levels(shown.size(), GroupWidget::Full);
    auto total = [&] {
        int w = 0;
        for (int i = 0; i < shown.size(); ++i)
            w += shown[i]->widthAt(levels[i]) + (i ? kSpacing : 0);
        return w;
    };
    // Reduce from the right, then collapse from the right, until the groups fit.
    for (GroupWidget::Level next : {GroupWidget::Reduced, GroupWidget::Collapsed}) {
        for (int i = static_cast<int>(shown.size()) - 1; i >= 0 && total() > available; --i) {
            if (shown[i]->widthAt(next) < shown[i]->widthAt(levels[i]))
                levels[i] = next;
        }
    }
    const int height = GroupWidget::groupHeight(m_page->fontMetrics());
    int x = kMargin;
    for (int i = 0; i < shown.size(); ++i) {
        const int w = shown[i]->widthAt(levels[i]);
        shown[i]->setGeometry(x, kMargin, w, height);
        shown[i]->setLevel(levels[i]);
        x += w + kSpacing;
    }
}

} // namespace ribbon
