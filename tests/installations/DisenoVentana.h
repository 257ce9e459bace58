// A small check of a window's layout at its size: every visible control lies inside the window,
// and no caption of a label, button or check box is cut. It also saves a picture of the window
// into the folder named by HATORIS_CAPTURAS, when set, to look at.
#pragma once

#include <QStringList>

class QWidget;

QStringList fallasDeDiseno(QWidget& ventana, const QString& nombreCaptura);
