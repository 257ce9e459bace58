#include "platform/ribbon/RibbonBar.h"

#include "platform/ribbon/RibbonGroupWidget.h"
#include "platform/ribbon/RibbonTabBar.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>

#include <algorithm>
#include <functional>

namespace ribbon {

namespace {
RibbonBar* g_mainBar = nullptr;
}

RibbonBar::RibbonBar(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground, false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_tabBar = new RibbonTabBar(this, this);
    m_tabBar->setObjectName(QStringLiteral("pestanas"));
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("paginas"));
    connect(m_tabBar, &RibbonTabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index < tabCount())
            m_pages->setCurrentWidget(m_tabs[static_cast<size_t>(index)]->page());
    });
    applyLook();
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
        RibbonButton* button = m_system->createButton(this, RibbonButton::TabRow);
        button->setObjectName(QStringLiteral("botonSistema"));
        button->setSystemLook(true);
        button->show();
        layoutRow();
    }
    return m_system.get();
}

Control* RibbonBar::addTabRowControl(int type, int id, const QString& caption, bool alignRight)
{
    auto control = std::unique_ptr<Control>(new Control(this, type, id, caption));
    RibbonButton* button = control->createButton(this, RibbonButton::TabRow);
    button->setProperty("alineadoDerecha", alignRight);
    button->show();
    Control* c = control.get();
    m_tabRowControls.push_back(std::move(control));
    c->refresh();
    layoutRow();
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
    layoutRow();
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
    layoutRow();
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
    applyLook();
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
    const bool own = m_theme.paintTheme != 1 && colorsFor(m_theme.colorScheme, m_colors);
    if (!own)
        m_colors = colorsFromPalette(palette());
    // The font is part of the style sheet: a style sheet on the ribbon stops a font set on it
    // from reaching its controls and menus.
    const QFont f = QApplication::font();
    const QString size = m_fontHeight > 0 ? QStringLiteral("%1px").arg(m_fontHeight)
                         : f.pixelSize() > 0 ? QStringLiteral("%1px").arg(f.pixelSize())
                                             : QStringLiteral("%1pt").arg(f.pointSizeF());
    const QString sheet = (own ? styleSheetFor(m_theme.colorScheme) : QString()) +
                          QStringLiteral("ribbon--RibbonBar, ribbon--RibbonBar * { font-size: %1; }").arg(size);
    if (sheet != styleSheet())
        setStyleSheet(sheet);
    m_images.setColor(m_colors.icon);
    refreshImages();
    update();
    for (QWidget* w : findChildren<QWidget*>())
        w->update();
}

void RibbonBar::recalcLayout()
{
    updateGeometry();
    layoutRow();
    if (Tab* t = selectedTab())
        t->relayout();
    update();
}

int RibbonBar::rowHeight() const
{
    int h = m_tabBar->sizeHint().height();
    if (m_system)
        h = std::max(h, m_system->button()->sizeHint().height());
    for (const auto& c : m_tabRowControls)
        h = std::max(h, c->button()->sizeHint().height());
    return h;
}

int RibbonBar::pageHeight() const
{
    return GroupWidget::groupHeight(fontMetrics()) + 4;
}

QSize RibbonBar::sizeHint() const
{
    return {800, rowHeight() + pageHeight() + 1};
}

QSize RibbonBar::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void RibbonBar::layoutRow()
{
    const int h = rowHeight();
    int left = 0;
    int right = width();
    if (m_system && m_system->button()->isVisibleTo(this)) {
        const int w = m_system->button()->sizeHint().width();
        m_system->button()->setGeometry(0, 0, w, h);
        left = w + 4;
    }
    int leftControls = 0;
    for (const auto& c : m_tabRowControls) {
        RibbonButton* b = c->button();
        if (!b->isVisibleTo(this))
            continue;
        const int w = b->sizeHint().width();
        if (b->property("alineadoDerecha").toBool()) {
            right -= w;
            b->setGeometry(right, 0, w, h);
            right -= 2;
        } else {
            leftControls += w + 2;
        }
    }
    // The tabs take what is left between the buttons.
    m_tabBar->fitTo(std::max(0, right - left - leftControls - 4));
    const int tabsWidth = std::min(m_tabBar->neededWidth(), std::max(0, right - left - leftControls));
    m_tabBar->setGeometry(left, 0, tabsWidth, h);
    int x = left + tabsWidth + 2;
    for (const auto& c : m_tabRowControls) {
        RibbonButton* b = c->button();
        if (!b->isVisibleTo(this) || b->property("alineadoDerecha").toBool())
            continue;
        const int w = b->sizeHint().width();
        b->setGeometry(x, 0, w, h);
        x += w + 2;
    }
    m_pages->setGeometry(0, h, width(), pageHeight());
}

void RibbonBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int h = rowHeight();
    p.fillRect(QRect(0, 0, width(), h), m_colors.bar);
    p.fillRect(QRect(0, h, width(), height() - h), m_colors.page);
    p.setPen(m_colors.border);
    p.drawLine(0, h, width(), h);
    p.drawLine(0, height() - 1, width(), height() - 1);
}

void RibbonBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutRow();
}

void RibbonBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        layoutRow();
    } else if (event->type() == QEvent::PaletteChange && m_theme.paintTheme == 1) {
        m_colors = colorsFromPalette(palette());
        update();
    }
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
