// Checks on picking of the milk kinds: a first milking already recorded for the lactation, one
// milk record a day with the figures of the previous record beside the row, and a dry-off that
// cannot come before a later one.
#include "entrygrid/frmDatos.h"

#include "data/ConexionesAbiertas.h"
#include "data/basDatosListas.h"
#include "entrygrid/HistoriaGrilla.h"
#include "entrygrid/VariablesGrilla.h"
#include "events/DiaEvento.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/DataGrid.h"

#include <QLocale>

namespace {

constexpr int DiasPrimerOrdeno = 150;
constexpr int DiasEntreControles = 60;

bool hay(const QString& sql, const db::Parametros& valores)
{
    return !ConexionesAbiertas::dao().OpenRecordset(sql, valores)->Eof();
}

} // namespace

void frmDatos::seleccionLeche(int col)
{
    if (col != 1)
        return;
    const QString kind = clave();
    const int32_t hembra = entero(1);
    const QDate dia = fecha(0);
    // "Rebinding" here redraws the rows: the row being typed keeps what the pick put in it.
    auto redibujar = [this] { grdDatos->Refresh(); };

    if (kind == QStringLiteral("Ordeno")) {
        if (vacia(0) || !dia.isValid()) {
            dialogs::MsgBox(QStringLiteral("Debe capturar primero la fecha del Primer ordeño"), dialogs::vbInformation);
            gFilaInvalida = true;
            return;
        }
        if (hay(QStringLiteral("SELECT 1 FROM ControlLechero WHERE IDAnimal = ? AND EsPrimero <> 0 AND Fecha >= ?"),
                {hembra, DiaEvento::desde(dia)}))
            gFilaInvalida = dialogs::MsgBox(QStringLiteral("Ya existe un registro de Primer ordeño en una fecha posterior. Desea continuar?"),
                                            dialogs::vbYesNo)
                != dialogs::vbYes;
        // Every first milking later than 150 days before the row's date, later ones included.
        if (hay(QStringLiteral("SELECT 1 FROM ControlLechero WHERE IDAnimal = ? AND EsPrimero <> 0 AND Fecha >= ?"),
                {hembra, DiaEvento::desde(dia.addDays(-(DiasPrimerOrdeno - 1)))}))
            gFilaInvalida = dialogs::MsgBox(QStringLiteral("¡Error al Digitar! El animal ya tiene registro de Primer ordeño para esta "
                                                           "lactancia. Desea continuar?"),
                                            dialogs::vbYesNo)
                != dialogs::vbYes;
        return;
    }

    if (kind == QStringLiteral("Leche")) {
        if (vacia(0) || !dia.isValid()) {
            dialogs::MsgBox(QStringLiteral("Debe capturar la fecha del control."), dialogs::vbInformation);
            gFilaInvalida = true;
            return;
        }
        if (hay(QStringLiteral("SELECT 1 FROM ControlLechero WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?"),
                {hembra, DiaEvento::desde(dia), DiaEvento::hasta(dia)})) {
            dialogs::MsgBox(QStringLiteral("Ya existe un control lechero registrado en esta fecha."), dialogs::vbExclamation,
                            QStringLiteral("Control Lechero"));
            grdDatos->setCol(1);
            gFilaInvalida = true;
            return;
        }
        gFechaPartoLactancia = HistoriaGrilla::FechaUltimoParto(hembra, dia);
        const auto ultimo = HistoriaGrilla::FechaControlLechero(hembra, gFechaPartoLactancia, 2);
        gLitrosControlLechero = ultimo.litros;
        poner(5, ultimo.fecha.isValid() ? Variant(QLocale().toString(ultimo.fecha, QStringLiteral("dd-MMM-yyyy"))) : Variant());
        poner(6, Variant(ultimo.litros));
        m_estado.FechaUltimoControl = ultimo.fecha;
        const auto primero = HistoriaGrilla::FechaControlLechero(hembra, gFechaPartoLactancia, 1);
        gLitrosControlLechero = primero.litros;
        m_estado.FechaOrdeno = primero.fecha;
        if (!m_estado.FechaOrdeno.isValid()) {
            dialogs::MsgBox(QStringLiteral("Debe registrar el primer ordeño para continuar."), dialogs::vbInformation);
            redibujar();
            return;
        }
        QString mensaje;
        if (m_estado.FechaUltimoControl.isValid())
            poner(4, Variant(static_cast<int>(m_estado.FechaUltimoControl.daysTo(dia))));
        if (!gFechaPartoLactancia.isValid()) {
            mensaje = QStringLiteral(" No existen partos registrados para este animal antes de la fecha dada.");
            gFilaInvalida = true;
            poner(3, Variant(0));
        } else {
            poner(3, Variant(static_cast<int>(m_estado.FechaOrdeno.daysTo(dia))));
            const QDate previo = m_estado.FechaUltimoControl;
            if (previo.isValid()) {
                QString pregunta;
                if (dia <= previo)
                    pregunta = QStringLiteral("Existe por lo menos un control posterior al que se captura, el ")
                        + QLocale().toString(previo, QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(". Desea continuar ?.");
                else if (previo.daysTo(dia) > DiasEntreControles)
                    pregunta = QStringLiteral("Han pasado más de 60 días desde el último control lechero (%1). La producción de "
                                              "leche será subestimada. Desea continuar ?.")
                                   .arg(previo.daysTo(dia));
                if (!pregunta.isEmpty() && dialogs::MsgBox(pregunta, dialogs::vbYesNo) != dialogs::vbYes) {
                    redibujar();
                    enfocar();
                    return;
                }
            }
        }
        if (!mensaje.isEmpty()) {
            dialogs::MsgBox(mensaje, dialogs::vbInformation);
            enfocar();
            redibujar();
        }
        return;
    }

    if (kind == QStringLiteral("Secado")) {
        if (vacia(0) || !dia.isValid()) {
            dialogs::MsgBox(QStringLiteral("Debe capturar la fecha."), dialogs::vbInformation);
            return;
        }
        if (hay(QStringLiteral("SELECT 1 FROM Secado WHERE IDAnimal = ? AND Fecha >= ?"), {hembra, DiaEvento::desde(dia)})) {
            dialogs::MsgBox(QStringLiteral("Existe un registro de secado posterior a la fecha capturada."), dialogs::vbInformation);
            gFilaInvalida = true;
            enfocar();
            return;
        }
        gFechaPartoLactancia = HistoriaGrilla::FechaUltimoParto(hembra, dia);
        const auto primero = HistoriaGrilla::FechaControlLechero(hembra, gFechaPartoLactancia, 1);
        gLitrosControlLechero = primero.litros;
        m_estado.FechaOrdeno = primero.fecha;
        if (m_estado.FechaOrdeno.isValid())
            poner(2, Variant(static_cast<int>(m_estado.FechaOrdeno.daysTo(dia))));
    }
}
