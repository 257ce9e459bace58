#include "listings/frmPeriodoProyContab.h"

#include "data/Trampa.h"
#include "listings/GuardarPeriodo.h"
#include "listings/PeriodoListado.h"
#include "listings/VariablesListado.h"
#include "platform/controls/DatePicker.h"
#include "platform/core/Fecha.h"

frmPeriodoProyContab::frmPeriodoProyContab(QWidget* padre) : frmPeriodoProyContab(Fecha::hoy().date(), padre) {}

frmPeriodoProyContab::frmPeriodoProyContab(const QDate& hoy, QWidget* padre)
    : VentanaPeriodoListado(QStringLiteral("frmPeriodoProyContab"), padre)
{
    Form_Load(hoy);
}

void frmPeriodoProyContab::Form_Load(const QDate& hoy)
{
    Trampa t(QStringLiteral("Form_Load"), objectName());
    t.paso(1, [&] {
        if (gNumeroListado >= 85 && gNumeroListado <= 90) {
            soloProyeccion();
            gListadoPersonalizado = false;
        }
    });
    t.paso(2, [&] {
        Fecha3->setDate(PeriodoListado::proyeccionContable(hoy));
        Fecha1->setDate(hoy);
        Fecha2->setDate(hoy.addMonths(1));
    });
}

void frmPeriodoProyContab::guardarPeriodo()
{
    const QDate cierre = PeriodoListado::cierreContable(Fecha3->date());
    GuardarPeriodo::guardar(PeriodoListado::inicioContable(), cierre, cierre);
}

void frmPeriodoProyContab::terminarAceptar()
{
    done(QDialog::Accepted);
}
