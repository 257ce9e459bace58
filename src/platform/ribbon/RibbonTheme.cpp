#include "platform/ribbon/RibbonTheme.h"

#include <QHash>
#include <QPalette>

namespace ribbon {

namespace {

struct Scheme {
    const char* bar;
    const char* barText;
    const char* page;
    const char* group;
    const char* border;
    const char* text;
    const char* hover;
    const char* system;
    const char* icon;
};

const QHash<QString, Scheme>& schemes()
{
    static const QHash<QString, Scheme> table = {
        {QStringLiteral("Office2007Blue"), {"#bfdbff", "#15428b", "#dbe6f4", "#d1e0f2", "#8db2e3", "#15428b", "#ffe38b", "#2b579a", "#1f5fae"}},
        {QStringLiteral("Office2007Silver"), {"#d0d4dd", "#2c2c2c", "#eceef2", "#e3e5ea", "#a4a9b4", "#2c2c2c", "#ffe38b", "#5e6470", "#4d5566"}},
        {QStringLiteral("Office2007Black"), {"#3b3b3b", "#f0f0f0", "#d7d7d7", "#c9c9c9", "#7d7d7d", "#1a1a1a", "#ffc870", "#1f1f1f", "#303030"}},
        {QStringLiteral("Office2007Aqua"), {"#c5dde3", "#1d4b56", "#e2eef1", "#d4e6ea", "#8cb3bd", "#1d4b56", "#ffe38b", "#3b8394", "#2d6f7e"}},
        {QStringLiteral("Windows7Blue"), {"#dae6f3", "#1e395b", "#f5f9fd", "#eef3fa", "#b9c9da", "#1e395b", "#c2dcf4", "#1c5da8", "#1c5da8"}},
        {QStringLiteral("Office2010Blue"), {"#cfddee", "#1e395b", "#e9f0f8", "#e0e9f4", "#a7bad2", "#1e395b", "#fce490", "#2b579a", "#2b579a"}},
        {QStringLiteral("Office2010Silver"), {"#e3e7ec", "#3b3b3b", "#f7f8f9", "#eef0f3", "#b6bcc6", "#3b3b3b", "#fce490", "#4f6a8f", "#4f6a8f"}},
        {QStringLiteral("Office2010Black"), {"#636363", "#f5f5f5", "#e1e1e1", "#d5d5d5", "#8a8a8a", "#1e1e1e", "#fce490", "#363636", "#363636"}},
        {QStringLiteral("Office2013White"), {"#ffffff", "#444444", "#ffffff", "#ffffff", "#d4d4d4", "#444444", "#cde6f7", "#217346", "#217346"}},
        {QStringLiteral("VisualStudio2015Blue"), {"#cfd6e5", "#1e1e1e", "#eef0f5", "#e6e9f0", "#8e9bbc", "#1e1e1e", "#fdf4bf", "#293955", "#293955"}},
        {QStringLiteral("VisualStudio2015Dark"), {"#2d2d30", "#f1f1f1", "#252526", "#2d2d30", "#3f3f46", "#f1f1f1", "#3e3e40", "#007acc", "#4fa6e0"}},
        {QStringLiteral("VisualStudio2015Light"), {"#eeeef2", "#1e1e1e", "#f5f5f5", "#eeeef2", "#cccedb", "#1e1e1e", "#c9def5", "#007acc", "#007acc"}},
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

QColor Colors::disabledText() const
{
    QColor c = text;
    c.setAlphaF(0.45f);
    return c;
}

bool colorsFor(const QString& colorScheme, Colors& colors)
{
    const auto it = schemes().constFind(schemeKey(colorScheme));
    if (it == schemes().constEnd())
        return false;
    const Scheme& s = it.value();
    colors.bar = QColor(QLatin1String(s.bar));
    colors.barText = QColor(QLatin1String(s.barText));
    colors.page = QColor(QLatin1String(s.page));
    colors.group = QColor(QLatin1String(s.group));
    colors.border = QColor(QLatin1String(s.border));
    colors.text = QColor(QLatin1String(s.text));
    colors.hover = QColor(QLatin1String(s.hover));
    colors.pressed = colors.hover.lightness() > 128 ? colors.hover.darker(115) : colors.hover.lighter(140);
    colors.system = QColor(QLatin1String(s.system));
    colors.systemText = QColor(Qt::white);
    colors.icon = QColor(QLatin1String(s.icon));
    return true;
}

Colors colorsFromPalette(const QPalette& p)
{
    Colors c;
    c.bar = p.color(QPalette::Window);
    c.barText = p.color(QPalette::WindowText);
    c.page = p.color(QPalette::Window).lighter(104);
    c.group = p.color(QPalette::Window);
    c.border = p.color(QPalette::Mid);
    c.text = p.color(QPalette::ButtonText);
    c.hover = p.color(QPalette::Highlight).lighter(170);
    c.pressed = p.color(QPalette::Highlight).lighter(140);
    c.system = p.color(QPalette::Highlight);
    c.systemText = p.color(QPalette::HighlightedText);
    c.icon = p.color(QPalette::ButtonText);
    return c;
}

QString styleSheetFor(const QString& colorScheme)
{
    Colors c;
    if (!colorsFor(colorScheme, c))
        return QString();
    return QStringLiteral(
               "QMenu { background: %1; color: %2; border: 1px solid %3; }"
               "QMenu::item:selected { background: %4; color: %2; }"
               "QMenu::item:disabled { color: %5; }"
               "QMenu::separator { height: 1px; background: %3; margin: 3px 6px; }")
        .arg(c.page.name(), c.text.name(), c.border.name(), c.hover.name(),
             QStringLiteral("rgba(%1, %2, %3, 45%)").arg(c.text.red()).arg(c.text.green()).arg(c.text.blue()));
}

QStringList knownColorSchemes()
{
    QStringList names = schemes().keys();
    names.sort();
    return names;
}

} // namespace ribbon
