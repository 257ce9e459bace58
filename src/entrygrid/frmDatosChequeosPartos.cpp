// Checks on picking of the farrowing grid: picking the sow weighs the row's date against her
// farrowings, computes the new parity and fills the litter's link columns; picking an abortion
// asks the foetal age and remarks that the row will record.
#include "entrygrid/frmDatos.h"

#include "data/ConexionesAbiertas.h"
#include "data/VentanaModal.h"
#include "data/basDatosListas.h"
#include "entrygrid/VariablesGrilla.h"
#include "events/CCalorServicio.h"
#include "events/DiaEvento.h"
#include "events/frmDatosAborto.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {

constexpr int IntervaloMinimoPartos = 145;
constexpr int TipoNormal = 1;
constexpr int TipoAborto = 4;

} // namespace

void frmDatos::seleccionPartos(int col)
{
    const QDate dia = fecha(0);
    const int32_t cerda = entero(1);
    if (col == 1) {
        // A sow is weighed against a date: without one there is nothing to compare.
        if (!dia.isValid()) {
            dialogs::MsgBox(QStringLiteral("Debe capturar la fecha."), dialogs::vbInformation);
            gFilaInvalida = true;
            return;
        }
        // Her latest farrowing; the undated parity-0 row comes after every dated one.
        const auto rs = ConexionesAbiertas::dao().OpenRecordset(
            QStringLiteral("SELECT Fecha, IDParto FROM Partos WHERE IDAnimal = ? ORDER BY Fecha IS NULL, Fecha DESC"), {cerda});
        const QDate ultimo = rs->Eof() || rs->valor(0).sinValor() ? QDate() : rs->valor(0).toDate().date();
        const int paridad = rs->Eof() || rs->valor(1).sinValor() ? 0 : static_cast<int>(rs->valor(1).toLong());
        if (ultimo.isValid() && dia <= ultimo) {
            dialogs::MsgBox(dia == ultimo ? QStringLiteral("Ya existe un parto registrado en esta fecha.")
                                          : QStringLiteral("Existe un parto registrado posterior a la fecha. Es recomendable "
                                                           "verificar y/o redigitar."),
                            dialogs::vbExclamation, QStringLiteral("Partos"));
            grdDatos->setCol(1);
            gFilaInvalida = true;
            return;
        }
        if (ultimo.isValid() && ultimo.daysTo(dia) < IntervaloMinimoPartos) {
            if (dialogs::MsgBox(QStringLiteral("Intervalo entre partos menor a 145 días"), dialogs::vbOKCancel, QStringLiteral("Partos"))
                == dialogs::vbOK)
                gNumeroPartoNuevo = paridad + 1;
            else
                gFilaInvalida = true;
        } else {
            gNumeroPartoNuevo = paridad + 1;
        }
        // The litter's keys follow the farrowing, whatever the answer.
        poner(2, Variant(TipoNormal));
        poner(8, Variant(gNumeroPartoNuevo));
        poner(9, Variant(cerda));
        poner(10, Variant(gNumeroPartoNuevo));
        poner(11, valor(0));
        poner(13, Variant(CCalorServicio::Predeterminado().BuscarPadreUltimoServicio(cerda, dia)));
        return;
    }
    if (col != 2 || entero(2) != TipoAborto)
        return;
    m_estado.iEdadFeto = 0;
    grdDatos->Columns(8).setVisible(true);
    grdDatos->Columns(9).setVisible(true);
    bloquear(8, false);
    const auto chequeo = ConexionesAbiertas::dao().OpenRecordset(
        QStringLiteral("SELECT Fecha, DiasGestacion FROM Palpaciones WHERE IDAnimal = ? ORDER BY Fecha DESC"), {cerda});
    QString mensaje = QStringLiteral("Introduzca la edad del feto.");
    if (!chequeo->Eof() && !chequeo->valor(0).sinValor()) {
        const QDate cuando = chequeo->valor(0).toDate().date();
        const int dias = chequeo->valor(1).sinValor() ? 0 : static_cast<int>(chequeo->valor(1).toLong());
        m_estado.iEdadFeto = static_cast<int>(cuando.daysTo(dia)) + dias;
        mensaje = QStringLiteral("La edad calculada del feto es %1. Introduzca la edad del feto.").arg(m_estado.iEdadFeto);
    }
    frmDatosAborto aborto(this);
    aborto.lblMensaje->setText(mensaje);
    aborto.txtEdadAborto->setText(QString::number(m_estado.iEdadFeto));
    m_estado.bDialogoAbierto = true;
    VentanaModal::mostrar(aborto);
    m_estado.iEdadFeto = static_cast<int>(std::nearbyint(DiaEvento::numero(aborto.txtEdadAborto->text())));
    m_estado.sObservacionesAborto = aborto.txtObservaciones->text();
    m_estado.bDialogoAbierto = false;
}
