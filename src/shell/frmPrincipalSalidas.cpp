// The main window's commands that open the grid of mass exits and re-entries. The kind is set
// before the window builds its grid; a window already open keeps its grid until its tab is
// clicked, and is only brought forward.
#include "shell/frmPrincipal.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/frmEntradas.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

void abrirMovimientos(frmPrincipal& principal, int tipo)
{
    gTipoMovimiento = tipo;
    gRegistroGrabado = false;
    for (QMdiSubWindow* sub : principal.areaMdi()->subWindowList()) {
        if (qobject_cast<frmEntradas*>(sub->widget())) {
            principal.areaMdi()->setActiveSubWindow(sub);
            return;
        }
    }
    auto* ventana = new frmEntradas;
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->Form_Load();
    principal.mostrarVentana(ventana);
}

} // namespace

void frmPrincipal::mnuDaSalidas_Click()
{
    abrirMovimientos(*this, 1);
}

void frmPrincipal::mnuDaReingresos_Click()
{
    abrirMovimientos(*this, 2);
}
