// The handlers of the animal window's review fields: the parents' lists with their breed boxes,
// the entry and exit motives, the number and name of a new animal, the exit date, the parity
// number, the check boxes and date pickers, and the breed button.
#include "animals/frmAnimal.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/ReglasResena.h"
#include "animals/TextoRazaAnimal.h"
#include "animals/frmRazas.h"
#include "common/TextoNumerico.h"
#include "data/ConexionesAbiertas.h"
#include "data/ModoIdentificacion.h"
#include "data/Trampa.h"
#include "data/VentanaModal.h"
#include "data/basDatosRaza.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/MsgBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {
const QString Ventana = QStringLiteral("frmAnimal");
}

// --- Sire and dam ------------------------------------------------------------------------------

void frmAnimal::cargarPadre(controls::ComboBox* lista, bool hembras)
{
    const QSignalBlocker bloqueo(lista);
    lista->Clear();
    auto rs = ConexionesAbiertas::ado().abrirRecordset(
        hembras ? QStringLiteral("SELECT IDAnimal, Nombre FROM Animales WHERE Sexo <> 0 ORDER BY Nombre")
                : QStringLiteral("SELECT IDAnimal, Nombre FROM Animales WHERE Sexo = 0 ORDER BY Nombre"));
    for (; !rs->Eof(); rs->MoveNext()) {
        lista->AddItem(gTipoIdentificacion == 2 ? rs->valor(1).toString() : rs->valor(0).toString());
        lista->setItemData(lista->NewIndex(), rs->valor(0).toInt32());
    }
    rs->Close();
    lista->setListIndex(-1);
}

void frmAnimal::cargarCombosPadres()
{
    CargarComboPadre();
    CargarComboMadre();
}

void frmAnimal::CargarComboMadre()
{
    Trampa t(QStringLiteral("CargarComboMadre"), Ventana);
    t.paso(1, [&] { cargarPadre(cboMadre, true); });
}

void frmAnimal::CargarComboPadre()
{
    Trampa t(QStringLiteral("CargarComboPadre"), Ventana);
    t.paso(1, [&] { cargarPadre(cboPadre, false); });
}

void frmAnimal::clicPadre(controls::ComboBox* lista, QLineEdit* raza)
{
    gDatosModificados = true;
    const int i = lista->ListIndex();
    if (i < 0) {
        raza->setEnabled(false);
        return;
    }
    txtRaza->clear();
    CargarDatosRaza(lista->ItemData(i));
    raza->setText(gTextoRaza);
    gTextoRaza.clear();
    // A parent without a stored composition can be given one through its box.
    raza->setEnabled(raza->text().isEmpty());
}

void frmAnimal::cboMadre_Click()
{
    Trampa t(QStringLiteral("cboMadre_Click"), Ventana);
    t.paso(1, [&] { clicPadre(cboMadre, txtRazaMadre); });
}

void frmAnimal::cboPadre_Click()
{
    Trampa t(QStringLiteral("cboPadre_Click"), Ventana);
    t.paso(1, [&] { clicPadre(cboPadre, txtRazaPadre); });
}

void frmAnimal::definirRazaPadre(controls::ComboBox* lista, QLineEdit* raza, const QString& aviso)
{
    const int i = lista->ListIndex();
    if (i < 0) {
        dialogs::MsgBox(aviso, dialogs::vbInformation);
        lista->setFocus();
        return;
    }
    const int32_t idPadre = lista->ItemData(i);
    fRazas->findChild<QLineEdit*>(QStringLiteral("txtNombre"))->setText(lista->List(i));
    fRazas->findChild<QLineEdit*>(QStringLiteral("txtNumero"))->setText(QString::number(idPadre));
    fRazas->findChild<QLineEdit*>(QStringLiteral("txtNombre"))->setEnabled(false);
    fRazas->findChild<QLineEdit*>(QStringLiteral("txtNumero"))->setEnabled(false);
    fRazas->setAnimal(idPadre);
    // The animal's own pending composition waits while the parent's is defined; a parent that
    // exists already has its composition stored at once, and a cancelled dialog changes nothing.
    const SentenciaPendiente propia = gSQLRazaPendiente;
    gSQLRazaPendiente.limpiar();
    const bool aceptado = VentanaModal::mostrar(*fRazas) == QDialog::Accepted;
    if (aceptado && !gSQLRazaPendiente.vacia()) {
        raza->setText(strRazaN);
        ConexionesAbiertas::ado().Execute(gSQLRazaPendiente.sql, gSQLRazaPendiente.valores);
    }
    gSQLRazaPendiente = propia;
}

void frmAnimal::txtRazaMadre_Click()
{
    Trampa t(QStringLiteral("txtRazaMadre_Click"), Ventana);
    t.paso(1, [&] { definirRazaPadre(cboMadre, txtRazaMadre, QStringLiteral("Debe seleccionar la cerda para continuar.")); });
}

void frmAnimal::txtRazaPadre_Click()
{
    Trampa t(QStringLiteral("txtRazaPadre_Click"), Ventana);
    t.paso(1, [&] { definirRazaPadre(cboPadre, txtRazaPadre, QStringLiteral("Debe seleccionar el padre.")); });
}

void frmAnimal::cmdRaza_Click()
{
    Trampa t(QStringLiteral("cmdRaza_Click"), Ventana);
    gDatosModificados = true;
    const int padre = cboPadre->ListIndex(), madre = cboMadre->ListIndex();
    if (padre >= 0 && madre >= 0) {
        t.paso(2, [&] {
            gTextoRaza.clear();
            const Variant texto = basDatos::DefineRazaAnimal(numeroAnimal(), cboPadre->ItemData(padre), cboMadre->ItemData(madre));
            txtRaza->setText(texto.sinValor() ? QString() : texto.toString());
            gTextoRaza = txtRaza->text();
            txtColor->setFocus();
        });
        return;
    }
    if (!txtRazaMadre->text().isEmpty() && !txtRazaPadre->text().isEmpty()) {
        gTextoRaza = txtRaza->text();
        return;
    }
    if (!t.paso(4, [&] {
            if (txtRazaMadre->text().isEmpty())
                cboMadre->setListIndex(-1);
            if (txtRazaPadre->text().isEmpty())
                cboPadre->setListIndex(-1);
            auto* nombre = fRazas->findChild<QLineEdit*>(QStringLiteral("txtNombre"));
            auto* numero = fRazas->findChild<QLineEdit*>(QStringLiteral("txtNumero"));
            fRazas->findChild<QLabel*>(QStringLiteral("lblTitulo"))->setText(QStringLiteral("Animal : "));
            const bool conNombre = !txtNombre->text().trimmed().isEmpty();
            if (conNombre)
                nombre->setText(txtNombre->text());
            nombre->setEnabled(!conNombre);
            const bool conNumero = TextoNumerico::valorInicial(txtNumero->text()) != 0;
            if (conNumero) {
                fRazas->setAnimal(numeroAnimal());
                numero->setText(txtNumero->text());
            }
            numero->setEnabled(!conNumero);
            fRazas->setWindowTitle(QStringLiteral("Raza Animal ") + txtNombre->text());
        }))
        return;
    t.paso(5, [&] {
        // Only an accepted composition reaches the box: a cancelled dialog leaves the one shown.
        const SentenciaPendiente anterior = gSQLRazaPendiente;
        gSQLRazaPendiente.limpiar();
        if (VentanaModal::mostrar(*fRazas) == QDialog::Accepted && !gSQLRazaPendiente.vacia())
            txtRaza->setText(strRazaN);
        else
            gSQLRazaPendiente = anterior;
        gTextoRaza = txtRaza->text();
        txtColor->setFocus();
    });
}

// --- Entry and exit ------------------------------------------------------------------------------

void frmAnimal::cboMotivoIngreso_LostFocus()
{
    Trampa t(QStringLiteral("cboMotivoIngreso_LostFocus"), Ventana);
    t.paso(1, [&] {
        const int i = cboMotivoIngreso->ListIndex();
        // Born on the farm: it entered the farm the day it was born.
        if (i >= 0 && cboMotivoIngreso->ItemData(i) == 1)
            dtpIngresoGranja->setDate(dtpNacimiento->date());
    });
}

void frmAnimal::cboMotivoSalida_LostFocus()
{
    Trampa t(QStringLiteral("cboMotivoSalida_LostFocus"), Ventana);
    t.paso(1, [&] {
        const int i = cboMotivoSalida->ListIndex();
        if (i > 0 && cboIdentifica->ListIndex() == 0) {
            dialogs::MsgBox(QStringLiteral("No puede registrar la salida del animal sin haberlo creado."));
            cboMotivoSalida->setListIndex(0);
        } else if (i > 0) {
            txtFechaSalida->setText(ReglasResena::TextoFecha(Fecha::hoy().date()));
        } else {
            txtFechaSalida->clear();
        }
    });
}

void frmAnimal::txtFechaSalida_LostFocus()
{
    Trampa t(QStringLiteral("txtFechaSalida_LostFocus"), Ventana);
    t.paso(1, [&] {
        const auto r = ReglasResena::RevisarFechaSalida(txtFechaSalida->text(), cboIdentifica->ListIndex() == 0,
                                                        dtpIngresoGranja->date());
        if (!r.mensaje.isEmpty())
            dialogs::MsgBox(r.mensaje, r.estilo);
        txtFechaSalida->setText(r.texto);
        if (r.motivoEnBlanco && cboMotivoSalida->ListCount() > 0)
            cboMotivoSalida->setListIndex(0);
    });
}

// --- Number, name and parity ---------------------------------------------------------------------

int32_t frmAnimal::numeroAnimal() const
{
    return static_cast<int32_t>(TextoNumerico::valorInicial(txtNumero->text()));
}

void frmAnimal::txtNombre_LostFocus()
{
    Trampa t(QStringLiteral("txtNombre_LostFocus"), Ventana);
    if (cboIdentifica->ListIndex() != 0)
        return;
    t.paso(1, [&] {
        txtNumero->setText(QString::number(ReglasResena::NumeroPropuesto()));
        txtNumero->setEnabled(false);
    });
}

void frmAnimal::txtNumero_Change()
{
    gNumeroModificado = true;
    // Sex, presence, breeder and parity can be set only once the animal has a number.
    fraSexo->setEnabled(TextoNumerico::valorInicial(txtNumero->text()) > 0);
}

void frmAnimal::txtNumero_LostFocus()
{
    Trampa t(QStringLiteral("txtNumero_LostFocus"), Ventana);
    t.paso(1, [&] {
        if (!ReglasResena::NumeroInvalido(txtNumero->text()))
            return;
        dialogs::MsgBox(QStringLiteral("Debe asignar un número para continuar."), dialogs::vbInformation);
        txtNumero->clear();
    });
}

void frmAnimal::txtNumeroParto_Change()
{
    Trampa t(QStringLiteral("txtNumeroParto_Change"), Ventana);
    gDatosModificados = true;
    const QString texto = txtNumeroParto->text();
    if (texto.isEmpty()) {
        txtNumeroParto->setText(QStringLiteral("0"));
        return;
    }
    const bool esNumero = TextoNumerico::esNumerico(texto);
    const double numero = esNumero ? texto.trimmed().toDouble() : 0;
    if (!esNumero || numero == 0) {
        dtFechaParto->hide();
        return;
    }
    dtFechaParto->show();
    dtFechaParto->setDate(Fecha::hoy().date());
    if (numero <= 0)
        return;
    t.paso(4, [&] {
        const Variant fecha = ConexionesAbiertas::dao().conexion()->valorEscalar(
            QStringLiteral("SELECT Fecha FROM Partos WHERE IDAnimal = ? AND IDParto = ?"),
            {TextoNumerico::valorInicial(txtNumero->text()), static_cast<int>(numero)});
        if (!fecha.sinValor())
            dtFechaParto->setDate(fecha.toDate().date());
    });
}

// --- Check boxes and dates -----------------------------------------------------------------------

void frmAnimal::chkPajilla_Click()
{
    Trampa t(QStringLiteral("chkPajilla_Click"), Ventana);
    gDatosModificados = true;
    t.paso(1, [&] {
        // A sire used only through his semen is a breeding male that does not live on the farm.
        if (chkPajilla->isChecked()) {
            chkPresente->setChecked(false);
            chkPresente->setEnabled(false);
            frmEdad->hide();
            chkReprod->setChecked(true);
            elegirSexo(1);
        } else {
            chkPresente->setChecked(true);
            chkPresente->setEnabled(true);
            frmEdad->show();
        }
    });
}

void frmAnimal::chkCastrado_Click()
{
    Trampa t(QStringLiteral("chkCastrado_Click"), Ventana);
    gDatosModificados = true;
    t.paso(1, [&] {
        dtFechaCastrado->setVisible(chkCastrado->isChecked());
        if (chkCastrado->isChecked())
            dtFechaCastrado->setDate(Fecha::hoy().date());
    });
}

void frmAnimal::dtpNacimiento_GotFocus()
{
    m_estado.fechaNacimientoAnterior = dtpNacimiento->date();
}

void frmAnimal::dtpNacimiento_LostFocus()
{
    Trampa t(QStringLiteral("dtpNacimiento_LostFocus"), Ventana);
    t.paso(1, [&] {
        const auto edad = ReglasResena::EdadPorMeses(dtpNacimiento->date(), Fecha::hoy().date());
        txtEdadAnios->setText(QString::number(edad.anios));
        txtEdadMeses->setText(QString::number(edad.meses));
        m_estado.nacimientoModificado = true;
    });
}

void frmAnimal::dtFechaParto_LostFocus()
{
    gFechaPartoModificada = true;
}
