// The date calculator on a farm file: its gestation length, each of its five results, the
// check of the day boxes, and a failing result that does not stop the others.
#include "FincaPrueba.h"

#include "common/CalculadoraFechas.h"
#include "common/frmFechas.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

class FechasTest : public FincaPrueba {
protected:
    std::unique_ptr<frmFechas> abrir()
    {
        auto w = std::make_unique<frmFechas>();
        w->show();
        return w;
    }
    static QDateEdit* fecha(QWidget* w, const char* n) { return w->findChild<QDateEdit*>(n); }
    static QLineEdit* caja(QWidget* w, const char* n) { return w->findChild<QLineEdit*>(n); }
    static void salir(QLineEdit* c)
    {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(c, &e);
    }
    void diasGestacion(const QString& valor)
    {
        conexion()->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)", {"DiasGestacion", valor});
    }
};

} // namespace

TEST_F(FechasTest, AlAbrirTomaLaGestacionDeLaFincaYHoy)
{
    abrirFincaNueva();
    {
        auto w = abrir();
        EXPECT_EQ(w->windowTitle(), "Calculadora de Fechas");
        EXPECT_EQ(caja(w.get(), "txtDiasGest")->text(), "280");
        EXPECT_EQ(caja(w.get(), "txtDiasGest2")->text(), "280");
        for (const char* n : {"dpFecha", "dpFechaAnt", "dpFechaPos", "dpFechaInicial", "dpFechaFinal", "dpFechaServ",
                              "dpPartoEsp", "dpPartoEsp2", "dpFechaServ2"})
            EXPECT_EQ(fecha(w.get(), n)->date(), Fecha::hoy().date()) << n;
    }
    diasGestacion("114");
    auto w = abrir();
    EXPECT_EQ(caja(w.get(), "txtDiasGest")->text(), "114");
    EXPECT_EQ(caja(w.get(), "txtDiasGest2")->text(), "114");
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(FechasTest, CalcularLosCincoResultados)
{
    abrirFincaNueva();
    auto w = abrir();
    fecha(w.get(), "dpFecha")->setDate(QDate(2024, 3, 1));
    caja(w.get(), "txtRestar")->setText("1");
    caja(w.get(), "txtSumar")->clear();
    fecha(w.get(), "dpFechaPos")->setDate(QDate(2000, 1, 1));
    fecha(w.get(), "dpFechaInicial")->setDate(QDate(2023, 5, 10));
    fecha(w.get(), "dpFechaFinal")->setDate(QDate(2023, 1, 1));
    fecha(w.get(), "dpFechaServ")->setDate(QDate(2023, 1, 1));
    caja(w.get(), "txtDiasGest")->setText("114");
    fecha(w.get(), "dpPartoEsp2")->setDate(QDate(2023, 4, 25));
    caja(w.get(), "txtDiasGest2")->setText("114");
    w->findChild<QPushButton*>("cmdCalcular")->click();

    EXPECT_EQ(fecha(w.get(), "dpFechaAnt")->date(), QDate(2024, 2, 29));
    EXPECT_EQ(fecha(w.get(), "dpFechaPos")->date(), Fecha::hoy().date());  // empty box: today
    EXPECT_EQ(caja(w.get(), "txtDias")->text(), "129");
    EXPECT_EQ(fecha(w.get(), "dpPartoEsp")->date(), QDate(2023, 4, 25));
    EXPECT_EQ(fecha(w.get(), "dpFechaServ2")->date(), QDate(2023, 1, 1));

    // The order of the two dates does not matter; equal dates give 0.
    fecha(w.get(), "dpFechaInicial")->setDate(QDate(2023, 1, 1));
    fecha(w.get(), "dpFechaFinal")->setDate(QDate(2023, 5, 10));
    w->cmdCalcular_Click();
    EXPECT_EQ(caja(w.get(), "txtDias")->text(), "129");
    fecha(w.get(), "dpFechaFinal")->setDate(QDate(2023, 1, 1));
    w->cmdCalcular_Click();
    EXPECT_EQ(caja(w.get(), "txtDias")->text(), "0");
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(FechasTest, CajaDeDiasNoNumericaSeVaciaAlSalir)
{
    abrirFincaNueva();
    auto w = abrir();
    for (const char* n : {"txtRestar", "txtSumar", "txtDias", "txtDiasGest", "txtDiasGest2"}) {
        QLineEdit* c = caja(w.get(), n);
        c->setText("abc");
        salir(c);
        EXPECT_TRUE(c->text().isEmpty()) << n;
        c->setText("12");
        salir(c);
        EXPECT_EQ(c->text(), "12") << n;
        c->clear();
        salir(c);
        EXPECT_TRUE(c->text().isEmpty()) << n;
    }
    fecha(w.get(), "dpFechaServ")->setDate(QDate(2023, 1, 1));
    caja(w.get(), "txtDiasGest")->setText("catorce");
    salir(caja(w.get(), "txtDiasGest"));
    w->cmdCalcular_Click();
    EXPECT_EQ(fecha(w.get(), "dpPartoEsp")->date(), Fecha::hoy().date());
}

// A result outside the calendar goes to the error handler; answered "ignore", the other
// results are still computed.
TEST_F(FechasTest, UnResultadoFallidoNoDetieneLosDemas)
{
    abrirFincaNueva();
    auto w = abrir();
    caja(w.get(), "txtRestar")->setText("99999999");
    fecha(w.get(), "dpFechaServ")->setDate(QDate(2023, 1, 1));
    caja(w.get(), "txtDiasGest")->setText("114");
    dialogs::Guion::responder(dialogs::vbIgnore);
    w->cmdCalcular_Click();
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 1u);
    EXPECT_EQ(dialogs::Guion::preguntas()[0].texto, "Error en los Datos Ingresados por el Usuario.");
    EXPECT_EQ(fecha(w.get(), "dpPartoEsp")->date(), QDate(2023, 4, 25));
    EXPECT_EQ(conexion()->valorEscalar("SELECT Procedimiento || '/' || Objeto FROM RegistroErrores").toString(),
              "cmdCalcular_Click/frmFechas");
}

TEST(CalculadoraFechas, MoverDias)
{
    EXPECT_EQ(CalculadoraFechas::moverDias(QDate(2023, 1, 1), "114", 1), QDate(2023, 4, 25));
    EXPECT_EQ(CalculadoraFechas::moverDias(QDate(2023, 3, 1), " 1 ", -1), QDate(2023, 2, 28));
    EXPECT_EQ(CalculadoraFechas::moverDias(QDate(2023, 3, 1), "0.5", -1), QDate(2023, 2, 28));  // half a day back
    EXPECT_EQ(CalculadoraFechas::moverDias(QDate(2023, 3, 1), "-2", 1), QDate(2023, 2, 27));
    EXPECT_EQ(CalculadoraFechas::moverDias(QDate(2023, 3, 1), "", 1), Fecha::hoy().date());
    EXPECT_THROW(CalculadoraFechas::moverDias(QDate(2023, 3, 1), "x", 1), ErrorEjecucion);
}
