// The look of the ribbon: a paint theme and a colour scheme turned into the colours the ribbon
// paints with and a style sheet for its drop-down menus, with the frame and tooltip settings
// that go with them. Colour schemes are named after their colour files ("Office2013White.ini"
// and "Office2013White" name the same scheme); an unknown or empty name leaves the platform's
// own look.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QPalette;

namespace ribbon {

struct Theme {
    int paintTheme = 1;
    QString colorScheme;      // empty: the platform's look
    bool frameTheme = false;  // the ribbon's colours also paint the window frame
    int tooltipStyle = 5;
};

// What the ribbon paints with.
struct Colors {
    QColor bar;         // tab row
    QColor barText;     // captions of the tab row
    QColor page;        // the page of groups, the selected tab
    QColor group;       // group panels
    QColor border;
    QColor text;        // captions on the page
    QColor hover;       // a control or tab under the mouse
    QColor pressed;     // a control held down or checked
    QColor system;      // the system button
    QColor systemText;
    QColor icon;        // the pictures of the icon set

    QColor disabledText() const;
};

// The colours of a scheme; false when the scheme has none of its own.
bool colorsFor(const QString& colorScheme, Colors& colors);
// The colours of the platform's look, from a palette.
Colors colorsFromPalette(const QPalette& palette);
// The style sheet of a colour scheme for the ribbon's menus; empty for the platform's look.
QString styleSheetFor(const QString& colorScheme);
// The schemes that have colours of their own.
QStringList knownColorSchemes();

} // namespace ribbon
