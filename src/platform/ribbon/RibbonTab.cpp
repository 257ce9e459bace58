#include "platform/ribbon/RibbonTab.h"

#include "platform/ribbon/RibbonBar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace ribbon {

Tab::Tab(RibbonBar* bar, const QString& caption, int id) : m_bar(bar), m_id(id), m_caption(caption)
{
    // A tab with more groups than the window is wide scrolls sideways instead of squeezing its
    // buttons over each other.
    auto* desplazable = new QScrollArea;
    desplazable->setObjectName(QStringLiteral("pestana%1").arg(id));
    desplazable->setWidgetResizable(true);
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* contenido = new QWidget;
    m_row = new QHBoxLayout(contenido);
    m_row->setContentsMargins(2, 2, 2, 2);
    m_row->setSpacing(4);
    m_row->addStretch(1);
    desplazable->setWidget(contenido);
    m_page = desplazable;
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
    // Groups stand left to right before the closing stretch.
    m_row->insertWidget(m_row->count() - 1, group->widget());
    Group* g = group.get();
    m_groups.push_back(std::move(group));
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

} // namespace ribbon
