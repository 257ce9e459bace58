// Helpers over the controls of a window: showing all of them, hiding a control with its label
// (named in its Tag), finding a control by tab position or name, stacking the inputs of a data
// form by tab order, stepping through the pages of a wizard, reading option buttons and check
// boxes, and the main window's Open box with fixed settings.
#pragma once

#include <QString>
#include <vector>

class QCheckBox;
class QRadioButton;
class QWidget;

namespace basFunciones {

void VisualizarControles(QWidget* ventana);
// Hides the control and, when its Tag names one, the window's control of that name (its label).
void fnOcultarControlEtiqueta(QWidget* control);
// The first control of the window (in its control order) with that tab position; null if none.
QWidget* ObtenerControlPorTabIndex(QWidget* ventana, int tabIndex);
// The first control of the window with that name; null for an empty name or none.
QWidget* ObtenerControlPorNombre(QWidget* ventana, const QString& nombre);
// Stacks the visible inputs of tab positions 0 to `ultimoTabIndex` from the top 600 (steps of
// 720 for inputs taller than 315, else 360), their labels beside them, then cmdAceptar and
// cmdCancelar, and makes the window 1000 taller than the last top.
void PosicionarControles(QWidget* ventana, int ultimoTabIndex);
// One wizard step over the window's pages `picPaso` (a control array): a set block only clears
// itself; otherwise the page `indice + paso` comes to the front, or the step is undone when
// there is no such page.
void MoverAsistente(int paso, int& indice, bool& bloqueado, QWidget* ventana);
// Index of the first option that is on; 0 when none is.
int fncGetRadioSelItemIndex(const std::vector<QRadioButton*>& opciones);
// False when unchecked; true when checked or grayed.
bool fnGetBooleanFromCheckbox(const QCheckBox* casilla);
// The main window's Open box with a title, file name and filter, the read-only box hidden and
// the program folder to start in; the choice stays in the dialog's FileName. A cancel ends
// silently; the cancel-error switch stays as its last user left it.
void AbrirDialogoPrincipal(const QString& titulo, const QString& nombreArchivo, const QString& filtro);

} // namespace basFunciones
