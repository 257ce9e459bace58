#include "platform/ribbon/RibbonTheme.h"

#include <QHash>

namespace ribbon {

namespace {

struct Colors {
    const char* bar;      // tab row and system button
    const char* page;     // the page of groups
    const char* group;    // group frames
    const char* border;
    const char* text;
    const char* accent;   // selected tab, hover
    const char* system;   // the system button
};

const QHash<QString, Colors>& schemes()
{
    static const QHash<QString, Colors> table = {
        {QStringLiteral("Office2007Blue"), {"#bfdbff", "#dbe6f4", "#d1e0f2", "#8db2e3", "#15428b", "#ffe38b", "#2b579a"}},
        {QStringLiteral("Office2007Silver"), {"#d0d4dd", "#eceef2", "#e3e5ea", "#a4a9b4", "#2c2c2c", "#ffe38b", "#5e6470"}},
        {QStringLiteral("Office2007Black"), {"#3b3b3b", "#d7d7d7", "#c9c9c9", "#7d7d7d", "#1a1a1a", "#ffc870", "#1f1f1f"}},
        {QStringLiteral("Office2007Aqua"), {"#c5dde3", "#e2eef1", "#d4e6ea", "#8cb3bd", "#1d4b56", "#ffe38b", "#3b8394"}},
        {QStringLiteral("Windows7Blue"), {"#dae6f3", "#f5f9fd", "#eef3fa", "#b9c9da", "#1e395b", "#c2dcf4", "#1c5da8"}},
        {QStringLiteral("Office2010Blue"), {"#cfddee", "#e9f0f8", "#e0e9f4", "#a7bad2", "#1e395b", "#fce490", "#2b579a"}},
        {QStringLiteral("Office2010Silver"), {"#e3e7ec", "#f7f8f9", "#eef0f3", "#b6bcc6", "#3b3b3b", "#fce490", "#4f6a8f"}},
        {QStringLiteral("Office2010Black"), {"#636363", "#e1e1e1", "#d5d5d5", "#8a8a8a", "#1e1e1e", "#fce490", "#363636"}},
        {QStringLiteral("Office2013White"), {"#ffffff", "#ffffff", "#ffffff", "#d4d4d4", "#444444", "#cde6f7", "#217346"}},
        {QStringLiteral("VisualStudio2015Blue"), {"#cfd6e5", "#eef0f5", "#e6e9f0", "#8e9bbc", "#1e1e1e", "#fdf4bf", "#293955"}},
        {QStringLiteral("VisualStudio2015Dark"), {"#2d2d30", "#252526", "#2d2d30", "#3f3f46", "#f1f1f1", "#3e3e40", "#007acc"}},
        {QStringLiteral("VisualStudio2015Light"), {"#eeeef2", "#f5f5f5", "#eeeef2", "#cccedb", "#1e1e1e", "#c9def5", "#007acc"}},
    };
    return table;
}

QString schemeKey(QString name)
{
    if (name.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

} // namespace

QString styleSheetFor(const QString& colorScheme)
{
    const auto it = schemes().constFind(schemeKey(colorScheme));
    if (it == schemes().constEnd())
        return QString();
    const Colors& c = it.value();
    return QStringLiteral(
               "ribbon--RibbonBar { background: %1; color: %5; }"
               "ribbon--RibbonBar QTabBar::tab { background: %1; color: %5; padding: 4px 12px; border: none; }"
               "ribbon--RibbonBar QTabBar::tab:selected { background: %2; border: 1px solid %4; border-bottom: none; }"
               "ribbon--RibbonBar QTabBar::tab:hover { background: %6; }"
               "ribbon--RibbonBar QStackedWidget, ribbon--RibbonBar QStackedWidget > QWidget { background: %2; }"
               "ribbon--RibbonBar QFrame[ribbonGroup=\"true\"] { background: %3; border: 1px solid %4; border-radius: 2px; }"
               "ribbon--RibbonBar QLabel, ribbon--RibbonBar QToolButton { color: %5; background: transparent; border: none; }"
               "ribbon--RibbonBar QToolButton:hover { background: %6; }"
               "ribbon--RibbonBar QToolButton:disabled { color: gray; }"
               "ribbon--RibbonBar QToolButton#botonSistema { background: %7; color: white; padding: 3px 12px; }")
        .arg(QLatin1String(c.bar), QLatin1String(c.page), QLatin1String(c.group), QLatin1String(c.border),
             QLatin1String(c.text), QLatin1String(c.accent), QLatin1String(c.system));
}

QStringList knownColorSchemes()
{
    QStringList names = schemes().keys();
    names.sort();
    return names;
}

} // namespace ribbon
