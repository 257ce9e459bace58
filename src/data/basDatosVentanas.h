// The main window's position kept in the workstation registry between runs, and the message
// panel of its status bar. Windows are found by their object name: the value of a window's
// position is named after it, and the status bar belongs to the window named "frmPrincipal".
#pragma once

#include <QString>

class QWidget;

namespace basDatos {

// The registry key of the windows' positions (current user).
QString ClavePosiciones();

// "Maximized" maximises the window; "Top,Left,Height,Width" in twips moves and sizes it; no
// value leaves it where it is. A value without three commas, or with a part that is not a
// number, is reported to the central handler. From then on the window stays maximised when Qt
// gives it a new native window (the first page or chart shown in it).
void LoadFormPosition(QWidget& ventana);
// Writes "Maximized" for a maximised window, the four numbers for a normal one and nothing
// for a minimised one (its last saved position stays). Creates the key when it is missing.
void SaveFormPosition(QWidget& ventana);

// Shows the message in the "Mensajes" panel of the main window's status bar and lets it paint.
// Nothing is shown while there is no main window.
void stBar(const QString& mensaje);

} // namespace basDatos
