// What the windows keep on their controls beyond Qt's own properties: the Tag text, the tab
// position and the index of a control array element, and the geometry in twips (position within
// the container, outer size).
#pragma once

#include <QString>

class QWidget;

namespace controls {

QString Tag(const QWidget* control);
void setTag(QWidget* control, const QString& tag);
// Tab position; -1 when none was given.
int TabIndex(const QWidget* control);
void setTabIndex(QWidget* control, int indice);
// Index within a control array (elements share their name); -1 for a control on its own.
int Index(const QWidget* control);
void setIndex(QWidget* control, int indice);

// Geometry in twips.
int Top(const QWidget* control);
int Left(const QWidget* control);
int Width(const QWidget* control);
int Height(const QWidget* control);
void setTop(QWidget* control, int twips);
void setLeft(QWidget* control, int twips);
void setWidth(QWidget* control, int twips);
void setHeight(QWidget* control, int twips);

} // namespace controls
