// The ribbon across the top of the main window: a system button with the File menu, a row of
// tabs with controls aligned at its right end, and one page of groups per tab. The ribbon
// draws itself in the colours of its theme and in its own font; its height follows the font. Every control
// carries a command id; a click raises `executed` with it. The program finds tabs, groups and
// controls by id, switches them on and off, and reaches the state shared by all controls of an
// id through `command`. A part looked up by an id that the ribbon does not hold is skipped.
#pragma once

#include "platform/ribbon/RibbonButton.h"
#include "platform/ribbon/RibbonCommand.h"
#include "platform/ribbon/RibbonControl.h"
#include "platform/ribbon/RibbonGroup.h"
#include "platform/ribbon/RibbonImageList.h"
#include "platform/ribbon/RibbonTab.h"
#include "platform/ribbon/RibbonTheme.h"

#include <QHash>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

class QMenu;
class QStackedWidget;

namespace ribbon {

class RibbonButton;
class RibbonTabBar;

class RibbonBar : public QWidget {
    Q_OBJECT
public:
    explicit RibbonBar(QWidget* parent = nullptr);
    ~RibbonBar() override;

    // The ribbon of the program's main window, for the procedures that switch commands on and
    // off from anywhere; none until the main window sets it.
    static RibbonBar* mainBar();
    static void setMainBar(RibbonBar* bar);

    // The system button with the File menu: created on first call, the same object after.
    Control* systemButton();
    bool hasSystemButton() const { return m_system != nullptr; }

    // A control of the tab row (after the tabs), at its right end when asked.
    Control* addTabRowControl(int type, int id, const QString& caption, bool alignRight);
    QList<Control*> tabRowControls() const;

    Tab* insertTab(int position, const QString& caption, int id = 0);
    QList<Tab*> tabs() const;
    int tabCount() const { return static_cast<int>(m_tabs.size()); }
    Tab* tab(int index) const;
    // The first tab with that id; none when absent.
    Tab* findTab(int id) const;
    Tab* selectedTab() const;
    void selectTab(Tab* tab);

    // The first control of the type (AnyControl for any) with that id anywhere in the ribbon:
    // File menu, tab row, then the tabs in order with their groups and drop-downs.
    Control* findControl(int type, int id, bool visibleOnly = false) const;
    // Every control that carries the id, in the same order.
    QList<Control*> controlsOf(int id) const;
    // The shared state of an id; created on first use, kept while the ribbon lives.
    Command* command(int id);

    // Removes every tab, every tab-row control and the File menu's contents and recent files:
    // what a rebuild starts from. The command registry and the image list stay.
    void clear();

    ImageList& images() { return m_images; }
    const ImageList& images() const { return m_images; }
    // Shows the pictures of the image list on every control (after the list changed).
    void refreshImages();

    // The File menu's list of recent files.
    void addRecentFile(const QString& path);
    QStringList recentFiles() const { return m_recent; }
    void clearRecentFiles();

    // Font height in pixels; 0 restores the platform's default font.
    void setFontHeight(int pixels);
    int fontHeight() const { return m_fontHeight; }

    void setTheme(const Theme& theme);
    Theme theme() const { return m_theme; }
    // The colours the ribbon paints with now.
    const Colors& colors() const { return m_colors; }
    RibbonTabBar* tabBar() const { return m_tabBar; }
    void setPaintTheme(int paintTheme);
    void setColorScheme(const QString& colorScheme);
    void setFrameTheme(bool on);
    void setTooltipStyle(int style);
    // Lays the ribbon out again after changes of look.
    void recalcLayout();

    // Raises `customizationResetAll`, as the user's reset of all customisation does.
    void resetCustomization();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void executed(int id);
    void controlExecuted(ribbon::Control* control);
    void customizationResetAll();
    void recentFileChosen(const QString& path);

private:
    friend class Control;
    friend class Command;
    friend class Group;
    friend class Tab;
    void raiseExecute(Control* control);
    void refreshCommand(int id);
    void rebuildRecentActions();
    void tabChanged(Tab* tab);
    void applyLook();
    void layoutRow();
    int rowHeight() const;
    int pageHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    RibbonTabBar* m_tabBar = nullptr;
    QStackedWidget* m_pages = nullptr;
    std::unique_ptr<Control> m_system;
    std::vector<std::unique_ptr<Control>> m_tabRowControls;
    std::vector<std::unique_ptr<Tab>> m_tabs;
    QHash<int, Command*> m_commands;
    QList<QAction*> m_recentActions;
    QAction* m_recentSeparator = nullptr;
    QStringList m_recent;
    ImageList m_images;
    int m_fontHeight = 0;
    Theme m_theme;
    Colors m_colors;
};

} // namespace ribbon
