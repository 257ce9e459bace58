// The milk sales filter and the milk market listing: the window's defaults and layout, the checks
// of the choices, the sales each choice of interval, buyer and bonus condition selects, and the
// listing written from them (compared with a reference worked out by hand from `GranjaVarios`).
#include "ApoyoCorrida.h"
#include "Capturas.h"
#include "GranjaVarios.h"
#include "LecturaPagina.h"
#include "RevisionDiseno.h"

#include "common/paginas/frmListado.h"
#include "listings/CorridaListado.h"
#include "listings/EscritoresListado.h"
#include "listings/RegistroListados.h"
#include "listings/VariablesListado.h"
#include "listings/rebano/FiltroLeche.h"
#include "listings/rebano/frmFiltroLeche.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListBox.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"

#include <QLineEdit>
#include <QPushButton>

using dialogs::Guion;

namespace {

const QString kFechas = QStringLiteral("\r\n- La fecha inicial no puede ser mayor a la fecha inicial");
const QString kFuturo = QStringLiteral("\r\n- Las fechas de proyección no pueden ser mayores a la fecha actual");
const QString kNumeros = QStringLiteral("\r\n- Los valores de las bonificaciones deben ser numéricos");

} // namespace

class FiltroLecheTest : public PruebaCorrida {
protected:
    FiltroLecheTest()
        : PruebaCorrida("rebano/varios/datos")
    {
    }
    void SetUp() override
    {
        PruebaCorrida::SetUp();
        granjaVarios::cargar(*conexion());
        rebano::registrarVarios();
    }
    // The sales a choice puts into the listing's work table, in its order.
    QStringList ventas(const filtroLeche::Eleccion& e)
    {
        basListados::GenerarTabla(44);
        filtroLeche::agregarVentas(e);
        QStringList r;
        for (const auto& f : conexion()->consultar("SELECT IDMercado FROM Personalizado ORDER BY rowid").filas)
            r << f[0].toString();
        return r;
    }
};

TEST_F(FiltroLecheTest, AlAbrirElAnioHastaHoyTodosLosCompradoresYNingunaBonificacion)
{
    frmFiltroLeche w;
    w.IniciarObjetos(QDate(2024, 7, 1));
    EXPECT_EQ(w.windowTitle(), "Filtro Listado Leche");
    EXPECT_EQ(w.dpFechaFinal->Value().toDate().date(), QDate(2024, 7, 1));
    EXPECT_EQ(w.dpFechaInicio->Value().toDate().date(), QDate(2023, 7, 2)) << "365 days before";
    ASSERT_EQ(w.cboCliente->ListCount(), 3);
    EXPECT_EQ(w.cboCliente->List(0), "(Seleccione)");
    EXPECT_EQ(w.cboCliente->ItemData(0), 0);
    EXPECT_EQ(w.cboCliente->List(1), "Andina");
    EXPECT_EQ(w.cboCliente->ItemData(2), 1);
    EXPECT_EQ(w.cboCliente->ListIndex(), -1);
    QStringList bonificaciones;
    for (int i = 0; i < w.lstBonificaciones->ListCount(); ++i) {
        bonificaciones << w.lstBonificaciones->List(i);
        EXPECT_FALSE(w.lstBonificaciones->Selected(i));
    }
    EXPECT_EQ(bonificaciones, (QStringList{"Volumen", "Proteina", "Grasa", "Solidos", "UFC", "CCSS", "Reductasa",
                                           "Temperatura", "FrecRecol", "Otros"}));
    w.lstBonificaciones->setSelected(2, true);
    w.txtMayorQue->setText("10");
    EXPECT_TRUE(disenoCorrecto(&w));
    MostrarYCapturar(w, "filtro_leche");
}

TEST_F(FiltroLecheTest, LasComprobacionesDeLaEleccion)
{
    struct Caso {
        QDate inicio, final;
        QString mayor, menor, igual;
        QString esperado;
    };
    const QDate hoy(2024, 7, 1);
    const Caso casos[] = {
        {{2024, 1, 1}, {2024, 6, 30}, "", "", "", ""},
        {{2024, 7, 1}, {2024, 7, 1}, "2,5", " 3 ", "-1", ""},
        {{2024, 6, 30}, {2024, 1, 1}, "", "", "", kFechas},
        {{2024, 1, 1}, {2024, 7, 2}, "", "", "", kFuturo},
        {{2024, 7, 5}, {2024, 7, 2}, "", "", "", kFechas + kFuturo},
        {{2024, 1, 1}, {2024, 6, 30}, "abc", "", "x", kNumeros},
        {{2024, 1, 1}, {2024, 6, 30}, "", "1e", "", kNumeros},
    };
    for (const Caso& c : casos) {
        filtroLeche::Eleccion e;
        e.inicio = c.inicio;
        e.final = c.final;
        e.mayorQue = c.mayor;
        e.menorQue = c.menor;
        e.igualA = c.igual;
        EXPECT_EQ(filtroLeche::validar(e, hoy), c.esperado) << c.inicio.toString().toStdString() << " " << c.mayor.toStdString();
    }
}

TEST_F(FiltroLecheTest, LasVentasDeCadaEleccion)
{
    struct Caso {
        const char* que;
        QDate inicio, final;
        int comprador;
        QStringList bonificaciones;
        QString mayor, menor, igual;
        QStringList esperadas;
    };
    const QDate enero(2024, 1, 1), junio(2024, 6, 30);
    const Caso casos[] = {
        {"every sale of a known buyer, by buyer then newest first", enero, junio, 0, {}, "", "", "", {"59", "58", "57"}},
        {"the exact value wins over the bounds", enero, junio, 0, {"Grasa"}, "2", "", "5", {"57"}},
        {"both bounds are included", enero, junio, 0, {"Grasa"}, "10", "20", "", {"59", "58"}},
        {"a lower bound alone excludes itself", enero, junio, 0, {"Grasa"}, "10", "", "", {"59"}},
        {"an upper bound alone excludes itself", enero, junio, 0, {"Grasa"}, "", "10", "", {"57"}},
        {"boxes without a ticked bonus add nothing", enero, junio, 0, {}, "1", "2", "5", {"59", "58", "57"}},
        {"every ticked bonus meets the condition", enero, junio, 0, {"Volumen", "Otros"}, "", "", "0", {"58"}},
        {"one buyer", enero, junio, 2, {}, "", "", "", {"59"}},
        {"a sale on the first and last day", QDate(2024, 3, 10), QDate(2024, 3, 10), 0, {}, "", "", "", {"57"}},
        {"a sale on the last day", QDate(2024, 4, 2), QDate(2024, 4, 10), 0, {}, "", "", "", {"58"}},
        {"a decimal comma", enero, junio, 0, {"Grasa"}, "", "", "5,0", {"57"}},
        {"no sale", QDate(2022, 1, 1), QDate(2022, 12, 31), 0, {}, "", "", "", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        filtroLeche::Eleccion e{c.inicio, c.final, c.comprador, c.bonificaciones, c.mayor, c.menor, c.igual};
        EXPECT_EQ(ventas(e), c.esperadas);
    }
}

// "Aceptar" with valid choices writes the listing, shows it and closes the filter; with a failed
// check it says what failed and builds nothing.
TEST_F(FiltroLecheTest, AceptarMuestraElListadoOExplicaLosErrores)
{
    frmFiltroLeche w;
    w.IniciarObjetos(QDate::currentDate());
    w.show();
    w.dpFechaInicio->setValue(Variant(Fecha::crear(QDate(2024, 6, 30))));
    w.dpFechaFinal->setValue(Variant(Fecha::crear(QDate(2024, 1, 1))));
    w.txtIgualA->setText("cinco");
    w.findChild<QPushButton*>("cmdAceptar")->click();
    ASSERT_FALSE(Guion::preguntas().empty());
    const auto& aviso = Guion::preguntas().back();
    EXPECT_EQ(aviso.tipo, "MsgBox");
    EXPECT_EQ(aviso.titulo, "Error en Datos");
    EXPECT_EQ(aviso.texto, "Hubo errores en los siguientes campos:" + kFechas + kNumeros);
    EXPECT_FALSE(basListados::gFormListado);
    EXPECT_TRUE(w.isVisible()) << "the window stays open with the user's choices";

    w.dpFechaInicio->setValue(Variant(Fecha::crear(QDate(2024, 1, 1))));
    w.dpFechaFinal->setValue(Variant(Fecha::crear(QDate(2024, 6, 30))));
    w.txtIgualA->clear();
    w.findChild<QPushButton*>("cmdAceptar")->click();
    EXPECT_FALSE(w.isVisible());
    ASSERT_TRUE(basListados::gFormListado);
    EXPECT_EQ(basListados::gFormListado->windowTitle(), "Listado de Mercado de Leche");
    const auto l = pagina();
    EXPECT_TRUE(l.errores().isEmpty()) << l.errores().join('\n').toStdString();
    EXPECT_EQ(l.textos("h2"), (QStringList{"Mercado Leche", "Totales"}));
    EXPECT_TRUE(l.tablas().empty()) << "plain tables";
    EXPECT_LINEAS(l.tablaCon("Cliente").mid(0, 4), referencia("mercado_leche.txt"));
    ASSERT_NO_FATAL_FAILURE(apoyo_corrida::capturarListado("listado_mercado_leche"));
    // The totals header repeats the column names.
    EXPECT_EQ(l.tablaCon("No.Datos").value(0), " |  | " + referencia("mercado_leche.txt").value(0).mid(3));
}

// The main window's milk listing command opens the filter.
TEST_F(FiltroLecheTest, ElComandoAbreElFiltro)
{
    EXPECT_TRUE(basListados::ListadoDisponible(44));
    ASSERT_TRUE(EscritoresListado::existeProcedimiento("frmFiltroLeche"));
    Guion::encolar("Ventana", "cmdCancelar");
    EscritoresListado::llamarProcedimiento("frmFiltroLeche");
    ASSERT_FALSE(Guion::preguntas().empty());
    EXPECT_EQ(Guion::preguntas().back().texto, "frmFiltroLeche");
    EXPECT_FALSE(basListados::gFormListado);
}
