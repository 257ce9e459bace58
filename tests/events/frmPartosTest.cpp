// The set-up of the reports by parity groups: the parity range and dates a valid acceptance
// writes into the report settings with its first-parity criterion, the boxes that exclude each
// other, the refusals, cancel, and the two criterion operations of the report builders.
#include "FincaEventos.h"
#include "RevisionDiseno.h"
#include "Capturas.h"

#include "events/frmPartos.h"
#include "platform/controls/DatePicker.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "reports/PeriodoInforme.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using dialogs::Guion;

namespace {

class frmPartosTest : public FincaEventos {
protected:
    void SetUp() override
    {
        FincaEventos::SetUp();
        gNumeroParto = 99;
        gNumeroPeriodos = 99;
        gUnidadPeriodo = "d";
        gAplicarFiltro = true;
    }
    static void aceptar(frmPartos& f) { f.findChild<QPushButton*>("cmdAceptar")->click(); }
    QStringList criterios()
    {
        QStringList c;
        for (const auto& f :
             conexion()->consultar("SELECT Subsistema, Item, Tipo, Valor FROM Filtro ORDER BY Valor").filas)
            c << f[0].toString() + "|" + f[1].toString() + "|" + f[2].toString() + "|" + f[3].toString();
        return c;
    }
};

TEST_F(frmPartosTest, ElRangoDePartosDeCadaCaso)
{
    struct Caso {
        QString mayor, menor, igual;
        int primero, columnas;
    };
    const Caso casos[] = {
        {"2", "", "", 3, 8}, {"", "4", "", 1, 3}, {"2", "6", "", 3, 3}, {"", "", "5", 5, 1}, {"0", "", "", 1, 10},
    };
    for (const Caso& c : casos) {
        frmPartos f;
        f.show();
        f.txtNumeroParto[0]->setText(c.mayor);
        f.txtNumeroParto[1]->setText(c.menor);
        f.txtNumeroParto[2]->setText(c.igual);
        f.chkFiltro->setChecked(c.columnas == 3);
        aceptar(f);
        ASSERT_TRUE(f.bResponse) << c.mayor.toStdString() << "/" << c.menor.toStdString() << "/"
                                 << c.igual.toStdString();
        EXPECT_EQ(gNumeroParto, c.primero);
        EXPECT_EQ(gNumeroPeriodos, c.columnas);
        EXPECT_EQ(gPeriodicidad, 1);
        EXPECT_EQ(gUnidadPeriodo, "m");
        EXPECT_EQ(gAplicarFiltro, c.columnas == 3);
        EXPECT_EQ(gFechaFinalPeriodo, Fecha::hoy());
        EXPECT_EQ(gFechaInicialPeriodo, Fecha::hoy().addDays(-365));
        EXPECT_EQ(criterios(), QStringList{"Poblacion|NumeroParto|2|=" + QString::number(c.primero)});
        EXPECT_FALSE(f.isVisible());
    }
}

TEST_F(frmPartosTest, LasCajasSeExcluyenYSoloTomanNumeros)
{
    frmPartos f;
    f.show();
    f.txtNumeroParto[0]->setText("2");
    f.txtNumeroParto[1]->setText("6");
    f.txtNumeroParto[2]->setText("5");
    EXPECT_TRUE(f.txtNumeroParto[0]->text().isEmpty());
    EXPECT_TRUE(f.txtNumeroParto[1]->text().isEmpty());
    f.txtNumeroParto[1]->setText("6");
    EXPECT_TRUE(f.txtNumeroParto[2]->text().isEmpty()) << "a bound empties \"equal to\"";
    f.txtNumeroParto[0]->setText("x");
    EXPECT_TRUE(f.txtNumeroParto[0]->text().isEmpty()) << "a letter empties the box";
    EXPECT_EQ(f.txtNumeroParto[1]->text(), "6");
}

TEST_F(frmPartosTest, LosRechazos)
{
    const QString cabecera = "Errores en los siguientes campos:\r\n";
    struct Caso {
        QString mayor, menor, igual;
        int diasProyeccion, diasInicial;
        QString lineas;
    };
    const Caso casos[] = {
        {"", "", "", 0, -365, "- Debe ingresar un valor numérico en por lo menos uno de los parámetros de partos\r\n"},
        {"", "0", "", 0, -365, "- Debe ingresar valores superiores a 0 para parto menor a y parto igual a\r\n"},
        {"", "", "-2", 0, -365, "- Debe ingresar valores superiores a 0 para parto menor a y parto igual a\r\n"},
        {"", "4", "", 1, -365, "- Las fechas no pueden ser superiores a la fecha actual\r\n"},
        {"", "4", "", -10, -5, "- Las fechas inicial no puede ser superior a la de proyección\r\n"},
        {"5", "6", "", 0, -365, "- El rango de partos debe abarcar entre 1 y 12 partos\r\n"},
        {"", "20", "", 0, -365, "- El rango de partos debe abarcar entre 1 y 12 partos\r\n"},
    };
    for (const Caso& c : casos) {
        frmPartos f;
        f.show();
        f.DPProyeccion->setValue(Fecha::hoy().addDays(c.diasProyeccion));
        f.DPInicial->setValue(Fecha::hoy().addDays(c.diasInicial));
        f.txtNumeroParto[0]->setText(c.mayor);
        f.txtNumeroParto[1]->setText(c.menor);
        // A negative number cannot be typed sign first; it can be pasted.
        f.txtNumeroParto[2]->blockSignals(true);
        f.txtNumeroParto[2]->setText(c.igual);
        f.txtNumeroParto[2]->blockSignals(false);
        Guion::limpiar();
        aceptar(f);
        ASSERT_EQ(Guion::preguntas().size(), 1u);
        EXPECT_EQ(Guion::preguntas()[0].texto.toStdString(), (cabecera + c.lineas).toStdString());
        EXPECT_EQ(Guion::preguntas()[0].titulo, "Error en Datos");
        EXPECT_FALSE(f.bResponse);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(gNumeroParto, 99) << "nothing written";
        EXPECT_TRUE(criterios().isEmpty());
    }
}

TEST_F(frmPartosTest, CancelarVaciaElFiltroYNoTocaLosAjustes)
{
    conexion()->ejecutar("INSERT INTO Filtro VALUES ('Poblacion', 'Raza', 1, '3')");
    frmPartos f;
    f.bResponse = true;
    f.show();
    EXPECT_TRUE(criterios().isEmpty()) << "every showing starts with no criteria";
    f.txtNumeroParto[2]->setText("3");
    f.findChild<QPushButton*>("cmdCancelar")->click();
    EXPECT_FALSE(f.bResponse);
    EXPECT_EQ(gNumeroParto, 99);
    EXPECT_EQ(gNumeroPeriodos, 99);
    EXPECT_TRUE(gAplicarFiltro);
    f.bResponse = true;
    f.show();
    f.close();
    EXPECT_FALSE(f.bResponse) << "the title bar's close is a cancel";
}

TEST_F(frmPartosTest, CriteriosDeLosConstructoresDeInformes)
{
    {
        frmPartos f;
        f.show();
        f.reject();
    }
    frmPartos::AgregarCriterioParto("Poblacion", "NumeroParto", "=2", 2);
    frmPartos::AgregarCriterioParto("Poblacion", "NumeroParto", "=2", 2);
    frmPartos::AgregarCriterioParto("Poblacion", "NumeroParto", "=3", 2);
    frmPartos::AgregarCriterioParto("Poblacion", "Raza", "=3", 2);
    EXPECT_EQ(criterios(),
              QStringList({"Poblacion|NumeroParto|2|=2", "Poblacion|NumeroParto|2|=3", "Poblacion|Raza|2|=3"}));
    frmPartos::EliminarCriterio("Poblacion", "NumeroParto", "=7", 2);
    EXPECT_EQ(criterios(), QStringList({"Poblacion|Raza|2|=3"})) << "whatever the value";
}

TEST_F(frmPartosTest, Diseno)
{
    frmPartos f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Datos partos");
    EXPECT_TRUE(disenoCorrecto(&f));
    MostrarYCapturar(f, "frmPartos");
}

} // namespace
