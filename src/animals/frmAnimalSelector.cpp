// The animal selector at the top of the animal window: its list of animals, and the routine
// that takes the chosen row into the window when the selector is left.
#include "animals/frmAnimal.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/ReglasResena.h"
#include "data/Trampa.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/TabStrip.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
const QString Ventana = QStringLiteral("frmAnimal");
}

void frmAnimal::LeeIdentificaciones()
{
    Trampa t(QStringLiteral("LeeIdentificaciones"), Ventana);
    const QSignalBlocker bloqueo(cboIdentifica);
    if (!t.paso(1, [&] {
            cboIdentifica->Clear();
            cboIdentifica->AddItem(QStringLiteral("                 (Nuevo)"));
            cboIdentifica->setItemData(cboIdentifica->NewIndex(), 0);
        }))
        return;
    t.paso(3, [&] {
        const auto entradas = ReglasResena::EntradasSelector();
        for (size_t i = 1; i < entradas.size(); ++i) {
            cboIdentifica->AddItem(entradas[i].texto);
            cboIdentifica->setItemData(cboIdentifica->NewIndex(), entradas[i].idAnimal);
        }
    });
    cboIdentifica->setListIndex(-1);
}

void frmAnimal::seleccionarAnimal(int32_t idAnimal)
{
    for (int i = 0; i < cboIdentifica->ListCount(); ++i)
        if (cboIdentifica->ItemData(i) == idAnimal) {
            cboIdentifica->setListIndex(i);
            return;
        }
}

void frmAnimal::cboIdentifica_LostFocus()
{
    Trampa t(QStringLiteral("cboIdentifica_LostFocus"), Ventana);
    if (!t.paso(1, [&] {
            lblFechaNacimiento->show();
            dtpNacimiento->show();
        }))
        return;
    const bool nuevo = cboIdentifica->ListIndex() == 0;
    if (!t.paso(2, [&] {
            gAnimalNuevo = nuevo;
            for (QPushButton* b : {cmdGrupos, cmdGenealogia, cmdValor, cmdEliminar, cmdEpdAcc})
                b->setEnabled(!nuevo);
            if (nuevo) {
                txtNumeroParto->setReadOnly(false);
                dtFechaParto->setEnabled(true);
            }
        }))
        return;
    if (!t.paso(4, [&] { tabHistoria->setSelectedIndex(0); }))
        return;
    t.paso(5, [&] { mostrarPanel(1); });
}

void frmAnimal::cboIdentifica_KeyUp(int codigoTecla)
{
    Trampa t(QStringLiteral("cboIdentifica_KeyUp"), Ventana);
    if (codigoTecla != Qt::Key_Return && codigoTecla != Qt::Key_Enter && codigoTecla != 13)
        return;
    t.paso(1, [&] {
        tabHistoria->setFocus();
        // A window that does not hold the keyboard (not active) moves no focus: leave it here.
        if (cboIdentifica->hasFocus() || !tabHistoria->hasFocus())
            cboIdentifica_LostFocus();
    });
}
