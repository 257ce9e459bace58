// Checks on picking of the heats and services and of the pregnancy checks: the female is
// weighed against her history (one event a day, the interval since her last service, whether
// her latest check found her pregnant) and the gestation fields of a check are filled in.
#include "entrygrid/frmDatos.h"

#include "data/AccionUsuario.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "data/basDatosListas.h"
#include "entrygrid/HistoriaGrilla.h"
#include "entrygrid/RegistrosDerivados.h"
#include "entrygrid/VariablesGrilla.h"
#include "events/DiaEvento.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/DataGrid.h"

#include <cmath>

namespace {

const QString Objeto = QStringLiteral("frmDatos");
constexpr int DiagnosticoReabsorcion = 23;

using DiaEvento::desde;
using DiaEvento::hasta;

struct Hallazgo {
    QDate fecha;
    int dias = 0;
};

// The first row's date (and an integer column): latest first, as the statement orders them.
Hallazgo primero(const QString& sql, const db::Parametros& valores)
{
    const auto rs = ConexionesAbiertas::dao().OpenRecordset(sql, valores);
    Hallazgo h;
    if (rs->Eof())
        return h;
    h.fecha = rs->valor(0).sinValor() ? QDate() : rs->valor(0).toDate().date();
    if (rs->FieldsCount() > 1 && !rs->valor(1).sinValor())
        h.dias = static_cast<int>(rs->valor(1).toLong());
    return h;
}

bool existeEnElDia(const QString& tabla, int32_t hembra, const QDate& dia)
{
    return !ConexionesAbiertas::dao()
                .OpenRecordset(QStringLiteral("SELECT 1 FROM %1 WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?").arg(tabla),
                               {hembra, desde(dia), hasta(dia)})
                ->Eof();
}

// A record a pick makes at the user's word: its own action, kept at once.
void registrar(const std::function<void()>& escribir)
{
    AccionUsuario accion;
    Trampa t(QStringLiteral("grdDatos_ComboSelect"), Objeto);
    if (t.paso(120, escribir))
        accion.confirmar(t, 121);
}

QDate fechaReabsorcion(int32_t hembra)
{
    return primero(QStringLiteral("SELECT Fecha FROM Curativa WHERE IDAnimal = ? AND IDDiagnostico = ? ORDER BY Fecha DESC"),
                   {hembra, DiagnosticoReabsorcion})
        .fecha;
}

} // namespace

void frmDatos::seleccionCalores(int col)
{
    if (col == 2) {
        // Any sire but "(Calor no servido)" makes the heat a service.
        if (!vacia(2) && entero(2) != 0)
            poner(5, Variant(true));
        return;
    }
    if (col != 1)
        return;
    const int32_t hembra = entero(1);
    const QDate dia = fecha(0);
    if (vacia(0) || !dia.isValid()) {
        dialogs::MsgBox(QStringLiteral("Debe capturar la fecha."), dialogs::vbInformation);
        gFilaInvalida = true;
        enfocar();
        return;
    }
    if (existeEnElDia(QStringLiteral("CaloresServicios"), hembra, dia)) {
        dialogs::MsgBox(QStringLiteral("Ya existe un evento registrado en esta fecha."), dialogs::vbExclamation,
                        QStringLiteral("Calores y servicios"));
        grdDatos->setCol(1);
        gFilaInvalida = true;
        return;
    }
    m_estado.DiasGestacion = 0;
    const QDate parto = primero(QStringLiteral("SELECT Fecha FROM Partos WHERE IDAnimal = ? AND Fecha < ? ORDER BY Fecha DESC"),
                                {hembra, desde(dia)})
                            .fecha;
    gFechaPartoLactancia = parto;
    // Her latest pregnancy check since her latest farrowing, or else since her latest service.
    Hallazgo chequeo;
    if (parto.isValid()) {
        chequeo = primero(QStringLiteral("SELECT Fecha, DiasGestacion FROM Palpaciones WHERE IDAnimal = ? AND Fecha >= ? "
                                         "AND Fecha < ? ORDER BY Fecha DESC"),
                          {hembra, desde(parto), hasta(dia)});
    } else {
        const QDate servicio = primero(QStringLiteral("SELECT Fecha FROM CaloresServicios WHERE IDAnimal = ? AND EsServicio <> 0 "
                                                      "AND Fecha < ? ORDER BY Fecha DESC"),
                                       {hembra, desde(dia)})
                                   .fecha;
        if (servicio.isValid())
            chequeo = primero(QStringLiteral("SELECT Fecha, DiasGestacion FROM Palpaciones WHERE IDAnimal = ? AND Fecha >= ? "
                                             "AND Fecha < ? ORDER BY Fecha DESC"),
                              {hembra, desde(servicio), hasta(dia)});
        else
            chequeo = primero(QStringLiteral("SELECT Fecha, DiasGestacion FROM Palpaciones WHERE IDAnimal = ? AND Fecha < ? "
                                             "ORDER BY Fecha DESC"),
                              {hembra, desde(dia)});
    }
    m_estado.DiasGestacion = chequeo.fecha.isValid() ? chequeo.dias : 0;

    if (m_estado.DiasGestacion == 0) {
        const QDate servicio = parto.isValid()
            ? primero(QStringLiteral("SELECT Fecha FROM CaloresServicios WHERE IDAnimal = ? AND EsServicio <> 0 AND Fecha >= ? "
                                     "AND Fecha < ? ORDER BY Fecha DESC"),
                      {hembra, desde(parto), hasta(dia)})
                  .fecha
            : primero(QStringLiteral("SELECT Fecha FROM CaloresServicios WHERE IDAnimal = ? AND EsServicio <> 0 AND Fecha < ? "
                                     "ORDER BY Fecha DESC"),
                      {hembra, desde(dia)})
                  .fecha;
        if (!servicio.isValid()) {
            enfocar();
            return;
        }
        const qint64 d = servicio.daysTo(dia);
        if (d < 18) {
            if (dialogs::MsgBox(QStringLiteral("Han trascurrido MENOS de 18 días desde el último servicio. Es correcto?"),
                                dialogs::vbYesNo)
                != dialogs::vbYes) {
                gFilaInvalida = true;
                return;
            }
        } else if (d > 70 && d < 100) {
            if (dialogs::MsgBox(QStringLiteral("Han trascurrido MAS de 70 días desde el último servicio. Desea registrar una "
                                               "Reabsorción embrionaria?."),
                                dialogs::vbYesNo)
                == dialogs::vbYes)
                registrar([&] { RegistrosDerivados::CreaReabsorcionEmbrionaria(hembra, m_estado.DiasGestacion, dia); });
        }
        enfocar();
        return;
    }
    const qint64 prenada = chequeo.fecha.daysTo(dia) + m_estado.DiasGestacion;
    if (prenada < 100) {
        if (dialogs::MsgBox(QStringLiteral("La cerda tiene %1 días de Preñada. Desea registar una Reabsorción embrionaria?").arg(prenada),
                            dialogs::vbYesNo)
            == dialogs::vbYes)
            registrar([&] { RegistrosDerivados::CreaReabsorcionEmbrionaria(hembra, m_estado.DiasGestacion, dia); });
    } else if (prenada > 100) {
        if (dialogs::MsgBox(QStringLiteral("La cerda tiene %1 días de Preñada. Es posible que haya abortado. Se recomienda al "
                                           "usuario analizar el caso del animal y decidir si se registra o no un aborto para este "
                                           "animal.\r\n¿Desea registrar el aborto para ésta cerda?")
                                .arg(prenada),
                            dialogs::vbYesNo)
            == dialogs::vbYes)
            registrar([&] { RegistrosDerivados::MarcarAborto(hembra, dia); });
    }
    enfocar();
}

void frmDatos::seleccionPalpaciones(int col)
{
    const QDate dia = fecha(0);
    const int32_t hembra = entero(1);
    if (col == 2) {
        poner(9, Variant::null());
        const Variant modo = valor(2);
        const int64_t estimar = modo.sinValor() ? 1 : modo.toLong();
        if (estimar == 0) {
            const QDate servicio = primero(QStringLiteral("SELECT Fecha FROM CaloresServicios WHERE IDAnimal = ? AND EsServicio <> 0 "
                                                          "ORDER BY Fecha DESC"),
                                           {hembra})
                                       .fecha;
            if (!servicio.isValid()) {
                poner(3, Variant(0));
                return;
            }
            const int dias = static_cast<int>(servicio.daysTo(dia));
            poner(3, Variant(dias));
            poner(9, Variant(HistoriaGrilla::CalculaFechaParto(dia, dias)));
        } else if (estimar == -1) {
            if (vacia(3)) {
                dialogs::MsgBox(QStringLiteral("Debe capturar los dias estimados de gestación."), dialogs::vbInformation);
                poner(9, Variant(QString()));
                poner(2, Variant(QString()));
                return;
            }
            const double dias = DiaEvento::numero(valor(3).toString());
            if (dias > 0)
                poner(9, Variant(HistoriaGrilla::CalculaFechaParto(dia, static_cast<int>(std::nearbyint(dias)))));
        }
        return;
    }
    if (col != 1)
        return;
    if (vacia(0) || !dia.isValid()) {
        dialogs::MsgBox(QStringLiteral("Debe capturar la fecha."), dialogs::vbInformation);
        gFilaInvalida = true;
        return;
    }
    if (existeEnElDia(QStringLiteral("Palpaciones"), hembra, dia)) {
        dialogs::MsgBox(QStringLiteral("Ya existe una palpación registrada en esta fecha."), dialogs::vbExclamation,
                        QStringLiteral("Palpaciones"));
        grdDatos->setCol(1);
        gFilaInvalida = true;
        return;
    }
    // Gestation from her last service since her last real farrowing and last reabsorption.
    const QDate parto = primero(QStringLiteral("SELECT Fecha FROM Partos WHERE IDAnimal = ? AND IDParto > 0 "
                                               "ORDER BY Fecha IS NULL, Fecha DESC"),
                                {hembra})
                            .fecha;
    const QDate reabsorcion = fechaReabsorcion(hembra);
    QDate desdeDia(1900, 1, 1);
    if (parto.isValid())
        desdeDia = parto;
    if (reabsorcion.isValid() && (!parto.isValid() || reabsorcion > desdeDia))
        desdeDia = reabsorcion;
    const QDate servicio = primero(QStringLiteral("SELECT Fecha FROM CaloresServicios WHERE IDAnimal = ? AND EsServicio <> 0 "
                                                  "AND Fecha >= ? ORDER BY Fecha DESC"),
                                   {hembra, hasta(desdeDia)})
                               .fecha;
    if (!servicio.isValid()) {
        poner(3, Variant(0));
    } else {
        const int dias = static_cast<int>(servicio.daysTo(dia));
        poner(3, Variant(dias));
        poner(2, Variant(false));
        poner(9, Variant(HistoriaGrilla::CalculaFechaParto(dia, dias)));
    }
    // Days since her farrowing and her service, when no check since the farrowing shows her
    // pregnant.
    const QDate ultimoParto = primero(QStringLiteral("SELECT Fecha FROM Partos WHERE IDAnimal = ? ORDER BY Fecha IS NULL, Fecha DESC"),
                                      {hembra})
                                  .fecha;
    gFechaPartoLactancia = ultimoParto;
    const Hallazgo chequeo = ultimoParto.isValid()
        ? primero(QStringLiteral("SELECT Fecha, DiasGestacion FROM Palpaciones WHERE IDAnimal = ? AND Fecha >= ? ORDER BY Fecha DESC"),
                  {hembra, desde(ultimoParto)})
        : primero(QStringLiteral("SELECT Fecha, DiasGestacion FROM Palpaciones WHERE IDAnimal = ? ORDER BY Fecha DESC"), {hembra});
    m_estado.DiasGestacion = chequeo.fecha.isValid() ? chequeo.dias : 0;
    if (m_estado.DiasGestacion != 0 || !ultimoParto.isValid())
        return;
    QDate desdeServicio = ultimoParto;
    if (reabsorcion.isValid() && reabsorcion > desdeServicio)
        desdeServicio = reabsorcion;
    const QDate posterior = primero(QStringLiteral("SELECT Fecha FROM CaloresServicios WHERE IDAnimal = ? AND EsServicio <> 0 "
                                                   "AND Fecha >= ? ORDER BY Fecha DESC"),
                                    {hembra, hasta(desdeServicio)})
                                .fecha;
    if (!posterior.isValid())
        return;
    dialogs::MsgBox(QStringLiteral("Han trascurrido %1 días desde el último parto y %2 días desde el último servicio")
                        .arg(ultimoParto.daysTo(dia))
                        .arg(posterior.daysTo(dia)),
                    dialogs::vbInformation);
    enfocar();
}
