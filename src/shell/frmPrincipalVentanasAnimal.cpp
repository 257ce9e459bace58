// The main window's commands that open the animal windows of this part of the program: the
// identifications grid (modal), the photo link and the animal record (not modal, brought
// forward when open).
#include "shell/frmPrincipal.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/frmAnimal.h"
#include "animals/frmIdentificaciones.h"
#include "animals/frmVincuFoto.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void frmPrincipal::mnuDaIdentificaciones_Click()
{
    frmIdentificaciones ventana(this);
    ventana.Form_Load();
    ventana.exec();
}

void frmPrincipal::mnuHeFoto_Click()
{
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        if (qobject_cast<frmVincuFoto*>(sub->widget())) {
            m_mdi->setActiveSubWindow(sub);
            return;
        }
    }
    auto* ventana = new frmVincuFoto;
    ventana->Form_Load();
    mostrarVentana(ventana);
}

void frmPrincipal::AbrirFichaAnimal()
{
    // The window tells the entry grids when it saved a movement.
    gRegistroGrabado = false;
    frmAnimal* ventana = frmAnimal::abierta();
    if (!ventana) {
        ventana = new frmAnimal;
        ventana->Form_Load();
    }
    mostrarVentana(ventana);
}
