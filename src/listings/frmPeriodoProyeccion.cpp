#include "listings/frmPeriodoProyeccion.h"

#include "data/Trampa.h"
#include "listings/CFechasListados.h"
#include "listings/GuardarPeriodo.h"
#include "listings/PeriodoListado.h"
#include "listings/VariablesListado.h"
#include "platform/controls/DatePicker.h"
#include "platform/core/Fecha.h"

#include <QCheckBox>
#include <QPushButton>

frmPeriodoProyeccion::frmPeriodoProyeccion(QWidget* padre) : frmPeriodoProyeccion(Fecha::hoy().date(), padre) {}

frmPeriodoProyeccion::frmPeriodoProyeccion(const QDate& hoy, QWidget* padre)
    : VentanaPeriodoListado(QStringLiteral("frmPeriodoProyeccion"), padre)
{
    Form_Load(hoy);
}

void frmPeriodoProyeccion::Form_Load(const QDate& hoy)
{
    Trampa t(QStringLiteral("Form_Load"), objectName());
    const int numero = gNumeroListado;
    t.paso(1, [&] {
        switch (PeriodoListado::disenoDe(numero)) {
        case PeriodoListado::Diseno::Proyeccion:
            soloProyeccion();
            chkFiltro->setVisible(!PeriodoListado::ocultaFiltro(numero));
            chkIdentAlterna->setVisible(!PeriodoListado::ocultaIdentAlterna(numero));
            gListadoPersonalizado = numero == 69;
            break;
        case PeriodoListado::Diseno::Intervalo:
            soloIntervalo();
            chkFiltro->setVisible(!PeriodoListado::ocultaFiltro(numero));
            break;
        case PeriodoListado::Diseno::Todos:
            break;
        }
    });
    t.paso(2, [&] {
        const auto f = PeriodoListado::fechasIniciales(numero, hoy);
        Fecha3->setDate(f.proyeccion);
        Fecha1->setDate(f.inicio);
        Fecha2->setDate(f.fin);
    });
}

void frmPeriodoProyeccion::guardarPeriodo()
{
    if (!Fecha3->isHidden())
        GuardarPeriodo::guardar(PeriodoListado::inicioProyeccion(), Fecha3->date(), Fecha3->date());
    else
        GuardarPeriodo::guardar(Fecha1->date(), Fecha2->date(), Fecha2->date());
}

void frmPeriodoProyeccion::terminarAceptar()
{
    hide();
    emit Aceptar(CFechasListados::Instancia(), gFiltroListado, gVerIdentAlterna, gFormatoExcel, gNumeroListado);
    done(QDialog::Accepted);
}
