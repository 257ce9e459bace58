// The main window's commands that open the animal windows of this part of the program: the
// identifications grid (modal), the photo link and the animal record (not modal, brought
// forward when open), with the exit dialog and the traceability window that the animal record
// opens.
#include "shell/frmPrincipal.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/frmAnimal.h"
#include "animals/frmIdentificaciones.h"
#include "animals/frmSalida.h"
#include "animals/frmTrazabilidad.h"
#include "animals/frmVincuFoto.h"
#include "platform/controls/ComboBox.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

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
        // An exit date saved for an animal that had none is recorded in the exit dialog; the
        // traceability button shows the path of the animal on view.
        connect(ventana, &frmAnimal::salidaPorRegistrar, ventana,
                [](const QString& fecha, int32_t id, const QString& motivo) { frmSalida::alGrabarAnimal(fecha, id, motivo); });
        if (auto* boton = ventana->findChild<QPushButton*>(QStringLiteral("cmdTrazabilidad")))
            connect(boton, &QPushButton::clicked, ventana, [ventana] {
                const auto* animal = ventana->findChild<controls::ComboBox*>(QStringLiteral("cboIdentifica"));
                frmTrazabilidad::mostrarAnimal(animal ? animal->currentText() : QString());
            });
    }
    mostrarVentana(ventana);
}
