// The listing period dialogs: their layout by listing number, the dates they open on, what
// "Aceptar" stores in the period row and the listing options it sets, and that every way of
// leaving without accepting cancels.
#include "Capturas.h"
#include "FincaPrueba.h"
#include "ImpresionQt.h"
#include "RevisionDiseno.h"

#include "listings/CFechasListados.h"
#include "listings/PeriodoListado.h"
#include "listings/VariablesListado.h"
#include "listings/frmPeriodoProyContab.h"
#include "listings/frmPeriodoProyeccion.h"
#include "platform/controls/DatePicker.h"
#include "platform/core/Fecha.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

class PeriodoListadoTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        gCancelado = false;
        gFiltroListado = false;
        gVerIdentAlterna = false;
        gFormatoExcel = false;
        gListadoPersonalizado = false;
        gTituloListado = QStringLiteral("Mis cerdas");
        CFechasListados::Instancia().Init(Fecha::crear(2001, 1, 1), Fecha::crear(2001, 2, 1), Fecha::crear(2001, 2, 1));
    }
    static QStringList fila(db::Conexion& c)
    {
        const auto r = c.consultar("SELECT Inicial, Final, Proyeccion FROM FechasListados");
        return {r.filas[0][0].toString().left(10), r.filas[0][1].toString().left(10), r.filas[0][2].toString().left(10)};
    }
};

// Which controls each layout hides (a shown control is neither hidden nor disabled).
struct CasoDiseno {
    int numero;
    bool fecha1, fecha2, fecha3, intervalo, filtro, alterna;
};

} // namespace

TEST_F(PeriodoListadoTest, CadaListadoMuestraSusCamposYAbreEnSusFechas)
{
    const CasoDiseno casos[] = {
        // number  start  end    proj.  button filter alt.
        {1, false, false, true, false, true, true},     {38, false, false, true, false, false, true},
        {54, false, false, true, false, true, false},   {69, false, false, true, false, true, true},
        {6, true, true, false, false, true, true},      {42, true, true, false, false, false, true},
        {105, true, true, false, false, true, true},    {44, true, true, true, true, true, true},
        {97, true, true, true, true, true, true},
    };
    for (const CasoDiseno& c : casos) {
        gNumeroListado = static_cast<short>(c.numero);
        frmPeriodoProyeccion f(QDate(2024, 3, 31), nullptr);
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(!f.Fecha1->isHidden(), c.fecha1);
        EXPECT_EQ(!f.lblPrimera->isHidden(), c.fecha1);
        EXPECT_EQ(!f.Fecha2->isHidden(), c.fecha2);
        EXPECT_EQ(!f.Fecha3->isHidden(), c.fecha3);
        EXPECT_EQ(!f.cmdIntervalo->isHidden(), c.intervalo);
        EXPECT_EQ(!f.chkFiltro->isHidden(), c.filtro);
        EXPECT_EQ(!f.chkIdentAlterna->isHidden(), c.alterna);
        EXPECT_TRUE(f.chkExcel->isHidden());
        EXPECT_FALSE(f.chkFiltro->isChecked());
        EXPECT_EQ(f.windowTitle(), "Período de proyección");
        EXPECT_EQ(f.Fecha3->date(), QDate(2024, 3, 31));
    }

    // A month ahead from today, or (the transfers) the month up to today; a shorter month ends
    // on its last day.
    gNumeroListado = 39;
    frmPeriodoProyeccion transferencias(QDate(2024, 3, 31), nullptr);
    EXPECT_EQ(transferencias.Fecha1->date(), QDate(2024, 2, 29));
    EXPECT_EQ(transferencias.Fecha2->date(), QDate(2024, 3, 31));
    gNumeroListado = 6;
    frmPeriodoProyeccion entradas(QDate(2023, 1, 31), nullptr);
    EXPECT_EQ(entradas.Fecha1->date(), QDate(2023, 1, 31));
    EXPECT_EQ(entradas.Fecha2->date(), QDate(2023, 2, 28));

    // The interval button shows the interval fields and hides itself.
    gNumeroListado = 44;
    frmPeriodoProyeccion todos(QDate(2024, 3, 31), nullptr);
    todos.cmdIntervalo->click();
    EXPECT_TRUE(todos.cmdIntervalo->isHidden());
    EXPECT_FALSE(todos.Fecha1->isHidden());
    EXPECT_FALSE(todos.Fecha3->isHidden());
}

TEST_F(PeriodoListadoTest, ElListadoDeUsuarioSeMarcaAlCargarSoloEnLaProyeccion)
{
    gNumeroListado = 69;
    { frmPeriodoProyeccion f(QDate(2024, 1, 1), nullptr); }
    EXPECT_TRUE(gListadoPersonalizado);
    gNumeroListado = 6;
    { frmPeriodoProyeccion f(QDate(2024, 1, 1), nullptr); }
    EXPECT_TRUE(gListadoPersonalizado) << "an interval listing leaves it as it was";
    gNumeroListado = 1;
    { frmPeriodoProyeccion f(QDate(2024, 1, 1), nullptr); }
    EXPECT_FALSE(gListadoPersonalizado);
}

TEST_F(PeriodoListadoTest, AceptarGuardaLaProyeccionOElIntervaloYLasOpciones)
{
    gNumeroListado = 1;
    frmPeriodoProyeccion f(QDate(2024, 5, 10), nullptr);
    int avisos = 0;
    QObject::connect(&f, &frmPeriodoProyeccion::Aceptar,
                     [&](CFechasListados& periodo, bool filtro, bool alterna, bool excel, short numero) {
                         ++avisos;
                         EXPECT_EQ(periodo.Proyeccion(), Fecha::crear(2024, 6, 15)) << "stored before the event";
                         EXPECT_TRUE(filtro);
                         EXPECT_TRUE(alterna);
                         EXPECT_FALSE(excel);
                         EXPECT_EQ(numero, 1);
                     });
    f.Fecha3->setDate(QDate(2024, 6, 15));
    f.chkFiltro->setChecked(true);
    f.chkIdentAlterna->setChecked(true);
    f.cmdAceptar->click();
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(fila(*conexion()), (QStringList{"1900-01-01", "2024-06-15", "2024-06-15"}));
    EXPECT_TRUE(gFiltroListado);
    EXPECT_EQ(gTituloListado, "Mis cerdas") << "the criteria title stays while the filter is asked for";
    EXPECT_FALSE(gCancelado);
    EXPECT_EQ(f.result(), QDialog::Accepted);

    // An interval is stored as given, a start after the end included; the end is the projection.
    gNumeroListado = 6;
    frmPeriodoProyeccion g(QDate(2024, 5, 10), nullptr);
    g.Fecha1->setDate(QDate(2024, 7, 1));
    g.Fecha2->setDate(QDate(2024, 6, 1));
    g.cmdAceptar->click();
    EXPECT_EQ(fila(*conexion()), (QStringList{"2024-07-01", "2024-06-01", "2024-06-01"}));
    EXPECT_FALSE(gFiltroListado);
    EXPECT_EQ(gTituloListado, "") << "without the filter the page has no criteria title";
    EXPECT_FALSE(gVerIdentAlterna);

    // A hidden box counts: the spreadsheet export ticks "Excel" without showing it; the in-vitro
    // listings hide "Identif. Alterna", so it is never set for them.
    gNumeroListado = 35;
    frmPeriodoProyeccion h(QDate(2024, 5, 10), nullptr);
    h.chkExcel->setChecked(true);
    h.cmdAceptar->click();
    EXPECT_TRUE(h.chkExcel->isHidden());
    EXPECT_TRUE(gFormatoExcel);
    gNumeroListado = 54;
    frmPeriodoProyeccion i(QDate(2024, 5, 10), nullptr);
    i.cmdAceptar->click();
    EXPECT_FALSE(gVerIdentAlterna);
}

TEST_F(PeriodoListadoTest, ElPeriodoContableCierraElPrimerDiaDelMesSiguiente)
{
    const std::pair<QDate, QDate> casos[] = {
        {QDate(2024, 3, 1), QDate(2024, 4, 1)},
        {QDate(2024, 3, 31), QDate(2024, 4, 1)},
        {QDate(2023, 12, 15), QDate(2024, 1, 1)},
    };
    for (const auto& [dia, cierre] : casos) {
        gNumeroListado = 85;
        frmPeriodoProyContab f(QDate(2024, 2, 10), nullptr);
        EXPECT_EQ(f.Fecha3->date(), QDate(2024, 2, 29)) << "it opens on the last day of the month";
        EXPECT_TRUE(f.Fecha1->isHidden());
        EXPECT_TRUE(f.cmdIntervalo->isHidden());
        f.Fecha3->setDate(dia);
        f.cmdAceptar->click();
        EXPECT_EQ(fila(*conexion()), (QStringList{"1950-01-01", cierre.toString(Qt::ISODate), cierre.toString(Qt::ISODate)}));
    }
    EXPECT_EQ(PeriodoListado::proyeccionContable(QDate(2023, 12, 5)), QDate(2023, 12, 31));
}

TEST_F(PeriodoListadoTest, CancelarEscapeYLaCruzNoGuardanNadaYCancelanElListado)
{
    gFiltroListado = true;
    gVerIdentAlterna = true;
    const QStringList antes = fila(*conexion());
    int caso = 0;
    for (auto salir : std::vector<std::function<void(VentanaPeriodoListado&)>>{
             [](VentanaPeriodoListado& v) { v.cmdCancelar->click(); },
             [](VentanaPeriodoListado& v) { QTest::keyClick(&v, Qt::Key_Escape); },
             [](VentanaPeriodoListado& v) { v.close(); },
         }) {
        SCOPED_TRACE(caso++);
        gCancelado = false;
        gNumeroListado = 1;
        frmPeriodoProyeccion f(QDate(2024, 5, 10), nullptr);
        f.show();
        f.chkFiltro->setChecked(false);
        f.Fecha3->setDate(QDate(2030, 1, 1));
        salir(f);
        EXPECT_TRUE(gCancelado);
        EXPECT_EQ(fila(*conexion()), antes);
        EXPECT_TRUE(gFiltroListado);
        EXPECT_TRUE(gVerIdentAlterna);
        EXPECT_EQ(gTituloListado, "Mis cerdas");
    }
    gCancelado = false;
    gNumeroListado = 88;
    frmPeriodoProyContab c(QDate(2024, 5, 10), nullptr);
    c.cmdCancelar->click();
    EXPECT_TRUE(gCancelado);
    EXPECT_EQ(fila(*conexion()), antes);
}

TEST_F(PeriodoListadoTest, EnterAceptaConElBotonPorDefecto)
{
    gNumeroListado = 1;
    frmPeriodoProyeccion f(QDate(2024, 5, 10), nullptr);
    f.show();
    f.Fecha3->setDate(QDate(2024, 5, 20));
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(fila(*conexion())[2], "2024-05-20");
}

TEST_F(PeriodoListadoTest, LasVentanasSeVenCompletas)
{
    for (int numero : {1, 6, 44}) {
        gNumeroListado = static_cast<short>(numero);
        frmPeriodoProyeccion f(QDate(2024, 5, 10), nullptr);
        EXPECT_TRUE(disenoCorrecto(&f)) << numero;
        MostrarYCapturar(f, QStringLiteral("periodo_%1").arg(numero));
    }
    gNumeroListado = 85;
    frmPeriodoProyContab c(QDate(2024, 5, 10), nullptr);
    EXPECT_TRUE(disenoCorrecto(&c));
    MostrarYCapturar(c, QStringLiteral("periodo_contable"));
}
