// A check of any window's layout, for the tests of every window: no caption or text cut (each
// text measured with the font metrics of the widget that draws it: labels, buttons, tool
// buttons, check boxes, group boxes, tab bars, table headers and the ribbon's own controls), no
// control outside its parent or over a sibling, no window smaller than its layout, no empty
// window. The window is shown (offscreen in tests) and laid out before the check.
#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class QWidget;

// The faults found, one readable line each; empty when the layout is sound.
QStringList fallasDeDiseno(QWidget* ventana);

// For EXPECT_TRUE(disenoCorrecto(ventana)): the faults in the failure message.
::testing::AssertionResult disenoCorrecto(QWidget* ventana);
