// The main window's commands that open the farm's own record, its parameters, the listing
// options and its notes.
#include "shell/frmPrincipal.h"

#include "data/VentanaModal.h"
#include "farm/frmGranja.h"
#include "farm/frmListaTemas.h"
#include "farm/frmOpciones.h"
#include "farm/frmParametros.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The open child window of a class, brought forward; none when it is not open.
template <class Ventana>
Ventana* traerAlFrente(QMdiArea* area)
{
    for (QMdiSubWindow* sub : area->subWindowList()) {
        if (auto* v = qobject_cast<Ventana*>(sub->widget())) {
            area->setActiveSubWindow(sub);
            v->setFocus();
            return v;
        }
    }
    return nullptr;
}

} // namespace

void frmPrincipal::AbrirResena()
{
    // One farm record window: a second opening brings it forward without reading it again.
    if (traerAlFrente<frmGranja>(m_mdi))
        return;
    auto* ventana = new frmGranja;
    mostrarVentana(ventana);
    ventana->Form_Load();
    ventana->setFocus();
}

void frmPrincipal::mnuHeParam_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
    // Made afresh at each opening: its load reads everything again.
    frmParametros ventana(this);
    ventana.Form_Load();
    QApplication::restoreOverrideCursor();
    VentanaModal::mostrar(ventana);
}

void frmPrincipal::mnuHeOpciones_Click()
{
    // The hourglass stays on the main window while the options are open.
    setCursor(Qt::WaitCursor);
    QApplication::processEvents();
    frmOpciones ventana(this);
    ventana.Form_Load();
    VentanaModal::mostrar(ventana);
    unsetCursor();
}

void frmPrincipal::mnuArAnotaciones_Click()
{
    // One topic window: a second opening brings it forward without building its tree again.
    if (traerAlFrente<frmListaTemas>(m_mdi))
        return;
    auto* ventana = new frmListaTemas;
    ventana->Form_Load();
    mostrarVentana(ventana);
}
