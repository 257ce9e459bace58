// The main window's command for the farm's own dated events: the events window, not modal,
// brought to the front (the open one when there is one).
#include "shell/frmPrincipal.h"

#include "events/frmEventos.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void frmPrincipal::AbrirFormularioEventos()
{
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        if (qobject_cast<frmEventos*>(sub->widget())) {
            m_mdi->setActiveSubWindow(sub);
            return;
        }
    }
    auto* ventana = new frmEventos;
    ventana->Form_Load();
    mostrarVentana(ventana);
}
