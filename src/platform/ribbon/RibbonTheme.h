// The look of the ribbon: a paint theme and a colour scheme turned into a style sheet, the
// frame and tooltip settings that go with them. Colour schemes are named after their colour
// files ("Office2013White.ini" and "Office2013White" name the same scheme); an unknown or empty
// name leaves the platform's own look.
#pragma once

#include <QString>
#include <QStringList>

namespace ribbon {

struct Theme {
    int paintTheme = 1;
    QString colorScheme;      // empty: the platform's look
    bool frameTheme = false;  // the ribbon's colours also paint the window frame
    int tooltipStyle = 5;
};

// The style sheet of a colour scheme; empty for the platform's look.
QString styleSheetFor(const QString& colorScheme);
// The schemes that have colours of their own.
QStringList knownColorSchemes();

} // namespace ribbon
