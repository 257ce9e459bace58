#include "platform/ribbon/RibbonBar.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace ribbon {

namespace {
RibbonBar* g_mainBar = nullptr;
}

RibbonBar::RibbonBar(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground, true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_tabRow = new QHBoxLayout;
    m_tabRow->setContentsMargins(0, 0, 4, 0);
    m_tabRow->setSpacing(2);
    m_tabBar = new QTabBar(this);
    m_tabBar->setObjectName(QStringLiteral("pestanas"));
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_tabRow->addWidget(m_tabBar);
    m_tabRow->addStretch(1);
    m_rightRow = new QHBoxLayout;
    m_rightRow->setSpacing(2);
    m_tabRow->addLayout(m_rightRow);
    column->addLayout(m_tabRow);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("paginas"));
    column->addWidget(m_pages);
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index < tabCount())
            m_pages->setCurrentWidget(m_tabs[static_cast<size_t>(index)]->page());
    });
}

RibbonBar::~RibbonBar()
{
    if (g_mainBar == this)
        g_mainBar = nullptr;
    m_tabs.clear();
    m_tabRowControls.clear();
    m_system.reset();
    qDeleteAll(m_commands);
}

RibbonBar* RibbonBar::mainBar()
{
    return g_mainBar;
}

void RibbonBar::setMainBar(RibbonBar* bar)
{
    g_mainBar = bar;
}

Control* RibbonBar::systemButton()
{
    if (!m_system) {
        m_system.reset(new Control(this, PopupControl, 0, QString()));
        m_systemButtonWidget = m_system->createButton(this, false);
        m_systemButtonWidget->setObjectName(QStringLiteral("botonSistema"));
        m_tabRow->insertWidget(0, m_system->m_buttonSeparator);
        m_tabRow->insertWidget(1, m_systemButtonWidget);
        m_system->m_buttonSeparator->hide();
    }
    return m_system.get();
}

Control* RibbonBar::addTabRowControl(int type, int id, const QString& caption, bool alignRight)
{
    auto control = std::unique_ptr<Control>(new Control(this, type, id, caption));
    QToolButton* button = control->createButton(this, false);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (alignRight) {
        m_rightRow->addWidget(control->m_buttonSeparator);
        m_rightRow->addWidget(button);
    } else {
        // Before the stretch that pushes the right-aligned controls to the end.
        const int at = m_tabRow->indexOf(m_tabBar) + 1;
        m_tabRow->insertWidget(at, button);
        m_tabRow->insertWidget(at, control->m_buttonSeparator);
    }
    Control* c = control.get();
    m_tabRowControls.push_back(std::move(control));
    c->refresh();
    return c;
}

QList<Control*> RibbonBar::tabRowControls() const
{
    QList<Control*> list;
    for (const auto& c : m_tabRowControls)
        list.append(c.get());
    return list;
}

Tab* RibbonBar::insertTab(int position, const QString& caption, int id)
{
    position = std::clamp(position, 0, tabCount());
    auto tab = std::unique_ptr<Tab>(new Tab(this, caption, id));
    Tab* t = tab.get();
    m_tabs.insert(m_tabs.begin() + position, std::move(tab));
    m_pages->insertWidget(position, t->page());
    m_tabBar->insertTab(position, caption);
    if (m_tabBar->currentIndex() >= 0)
        m_pages->setCurrentWidget(m_tabs[static_cast<size_t>(m_tabBar->currentIndex())]->page());
    return t;
}

QList<Tab*> RibbonBar::tabs() const
{
    QList<Tab*> list;
    for (const auto& t : m_tabs)
        list.append(t.get());
    return list;
}

Tab* RibbonBar::tab(int index) const
{
    return index >= 0 && index < tabCount() ? m_tabs[static_cast<size_t>(index)].get() : nullptr;
}

Tab* RibbonBar::findTab(int id) const
{
    for (const auto& t : m_tabs)
        if (t->Id() == id)
            return t.get();
    return nullptr;
}

Tab* RibbonBar::selectedTab() const
{
    return tab(m_tabBar->currentIndex());
}

void RibbonBar::selectTab(Tab* t)
{
    if (t && t->Visible())
        m_tabBar->setCurrentIndex(t->Index());
}

void RibbonBar::tabChanged(Tab* t)
{
    const int index = t->Index();
    if (index < 0)
        return;
    m_tabBar->setTabText(index, t->Caption());
    m_tabBar->setTabVisible(index, t->Visible());
}

Control* RibbonBar::findControl(int type, int id, bool visibleOnly) const
{
    auto matches = [&](const Control* c) {
        return c->Id() == id && (type == AnyControl || c->Type() == type) && (!visibleOnly || c->Visible());
    };
    auto search = [&](const Control* c) -> Control* {
        if (visibleOnly && !c->Visible())
            return nullptr;
        if (matches(c))
            return const_cast<Control*>(c);
        return c->findControl(type, id, visibleOnly, true);
    };
    if (m_system)
        if (Control* c = m_system->findControl(type, id, visibleOnly, true))
            return c;
    for (const auto& c : m_tabRowControls)
        if (Control* found = search(c.get()))
            return found;
    for (const auto& t : m_tabs) {
        if (visibleOnly && !t->Visible())
            continue;
        for (Group* g : t->Groups()) {
            if (visibleOnly && !g->Visible())
                continue;
            for (Control* c : g->Controls())
                if (Control* found = search(c))
                    return found;
        }
    }
    return nullptr;
}

QList<Control*> RibbonBar::controlsOf(int id) const
{
    QList<Control*> list;
    std::function<void(Control*)> walk = [&](Control* c) {
        if (c->Id() == id)
            list.append(c);
        for (Control* child : c->Controls())
            walk(child);
    };
    if (m_system)
        for (Control* c : m_system->Controls())
            walk(c);
    for (const auto& c : m_tabRowControls)
        walk(c.get());
    for (const auto& t : m_tabs)
        for (Group* g : t->Groups())
            for (Control* c : g->Controls())
                walk(c);
    return list;
}

Command* RibbonBar::command(int id)
{
    Command*& c = m_commands[id];
    if (!c)
        c = new Command(this, id);
    return c;
}

void RibbonBar::clear()
{
    while (m_tabBar->count() > 0)
        m_tabBar->removeTab(0);
    m_tabs.clear();
    m_tabRowControls.clear();
    clearRecentFiles();
    if (m_system) {
        m_system->removeChildren();
        m_system->menu()->clear();
    }
}

void RibbonBar::refreshImages()
{
    std::function<void(Control*)> walk = [&](Control* c) {
        c->refresh();
        for (Control* child : c->Controls())
            walk(child);
    };
    if (m_system)
        walk(m_system.get());
    for (const auto& c : m_tabRowControls)
        walk(c.get());
    for (const auto& t : m_tabs)
        for (Group* g : t->Groups())
            for (Control* c : g->Controls())
                walk(c);
}

void RibbonBar::addRecentFile(const QString& path)
{
    m_recent.removeAll(path);
    m_recent.prepend(path);
    rebuildRecentActions();
}

void RibbonBar::clearRecentFiles()
{
    m_recent.clear();
    rebuildRecentActions();
}

void RibbonBar::rebuildRecentActions()
{
    qDeleteAll(m_recentActions);
    m_recentActions.clear();
    delete m_recentSeparator;
    m_recentSeparator = nullptr;
    if (!m_system || m_recent.isEmpty())
        return;
    QMenu* menu = m_system->menu();
    m_recentSeparator = menu->addSeparator();
    for (const QString& path : m_recent) {
        QAction* a = menu->addAction(path);
        connect(a, &QAction::triggered, this, [this, path] { emit recentFileChosen(path); });
        m_recentActions.append(a);
    }
}

void RibbonBar::setFontHeight(int pixels)
{
    m_fontHeight = pixels < 0 ? 0 : pixels;
    QFont f = QApplication::font();
    if (m_fontHeight > 0)
        f.setPixelSize(m_fontHeight);
    setFont(f);
    recalcLayout();
}

void RibbonBar::setTheme(const Theme& theme)
{
    m_theme = theme;
    applyLook();
}

void RibbonBar::setPaintTheme(int paintTheme)
{
    m_theme.paintTheme = paintTheme;
    applyLook();
}

void RibbonBar::setColorScheme(const QString& colorScheme)
{
    m_theme.colorScheme = colorScheme;
    applyLook();
}

void RibbonBar::setFrameTheme(bool on)
{
    m_theme.frameTheme = on;
}

void RibbonBar::setTooltipStyle(int style)
{
    m_theme.tooltipStyle = style;
}

void RibbonBar::applyLook()
{
    // Paint theme 1 is the platform's own look; the others paint with the colour scheme.
    setStyleSheet(m_theme.paintTheme == 1 ? QString() : styleSheetFor(m_theme.colorScheme));
}

void RibbonBar::recalcLayout()
{
    if (layout())
        layout()->invalidate();
    updateGeometry();
    update();
}

void RibbonBar::resetCustomization()
{
    emit customizationResetAll();
}

void RibbonBar::raiseExecute(Control* control)
{
    emit controlExecuted(control);
    emit executed(control->Id());
}

} // namespace ribbon
