// The valuation tab: the list in force at the end date by sex and method, rows written with the
// sex and method of the tab, their check, the deletion record, the method stored, the end date
// after today refused, the chart, and a pending row at closing.
#include "ImagenVentana.h"
#include "PruebaParametros.h"
#include "RevisionDiseno.h"

#include "farm/GraficaValorizacion.h"
#include "farm/ListasValorizacion.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/TabStrip.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/Guion.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <QRadioButton>

using dialogs::Guion;

namespace {

class ValorizacionTest : public PruebaParametros {
protected:
    void precio(const QString& fecha, int edad, double valor, bool hembra, bool kilo)
    {
        ejecutar("INSERT INTO ParamValor (Fecha, Edad, Valor, Sexo, PorKilo) VALUES (?, ?, ?, ?, ?)",
                 {fecha + " 00:00:00", edad, valor, hembra ? -1 : 0, kilo ? -1 : 0});
    }
    // The ages of the list now in the grid.
    std::vector<int> edades()
    {
        std::vector<int> r;
        auto rs = f->listaValorizacion();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            r.push_back(static_cast<int>(rs->valor("Edad").toLong()));
        return r;
    }
    grid::DataGrid* g() { return grilla("grdValoriza"); }
    void escribirFila(const QVariant& fecha, const QVariant& edad, const QVariant& valor)
    {
        g()->setRow(g()->RecordCount());
        const QVariant valores[] = {fecha, edad, valor};
        for (int c = 0; c < 3; ++c) {
            if (!valores[c].isValid())
                continue;
            g()->editarCelda(c);
            g()->terminarCelda(Variant(valores[c].toString()));
        }
    }
    int puntos()
    {
        auto* vista = f->findChild<QChartView*>("ChartValor");
        const auto series = vista->chart()->series();
        return series.isEmpty() ? 0 : static_cast<int>(static_cast<QLineSeries*>(series.front())->count());
    }
};

TEST_F(ValorizacionTest, ListaVigenteALaFechaFinal)
{
    precio("2023-01-01", 1, 100, false, false);
    precio("2023-01-01", 6, 300, false, false);
    precio("2024-01-01", 2, 200, false, false);
    precio("2024-01-01", 1, 150, false, false);
    struct Caso {
        QDate fin;
        std::vector<int> edades;
    };
    const Caso casos[] = {{{2023, 6, 30}, {1, 6}}, {{2024, 3, 1}, {1, 2}}, {{2022, 12, 31}, {}}, {{2024, 1, 1}, {1, 2}}};
    for (const Caso& c : casos) {
        const auto rs = ListasValorizacion::abrir(false, false, c.fin);
        std::vector<int> e;
        for (; !rs->Eof(); rs->MoveNext())
            e.push_back(static_cast<int>(rs->valor("Edad").toLong()));
        EXPECT_EQ(e, c.edades) << c.fin.toString().toStdString();
    }
}

TEST_F(ValorizacionTest, SexoYMetodoEligenLaListaYLaFilaNuevaLosToma)
{
    precio("2024-01-01", 1, 100, false, false);
    precio("2024-01-01", 3, 130, true, false);
    precio("2024-01-01", 5, 9.5, true, true);
    precio("2024-01-01", 12, 170, true, false);
    ejecutar("UPDATE ParametrosVarios SET Valor = 'Animal' WHERE Nombre = 'Valorizacion'");
    if (!hayParametro("Valorizacion"))
        ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('Valorizacion', 'Animal')");
    abrir();
    elegir("Valoriza");
    EXPECT_EQ(edades(), std::vector<int>{1});
    EXPECT_EQ(puntos(), 1);
    EXPECT_EQ(g()->Columns(1).Caption(), "Edad (Meses)");
    EXPECT_FALSE(g()->Columns(3).Visible());
    control<controls::TabStrip>("tabSexo")->setSelectedKey("Hembra");
    EXPECT_EQ(edades(), (std::vector<int>{3, 12}));
    EXPECT_EQ(puntos(), 2);
    EXPECT_TRUE(disenoCorrecto(f));
    guardarImagen(f, "frmParametros_ValorizaConPrecios");
    // Another tab and back: still the females' list.
    elegir("Indice");
    elegir("Valoriza");
    EXPECT_EQ(edades(), (std::vector<int>{3, 12}));

    // A row typed now is a female's price per head.
    escribirFila("2024-01-01", 8, 180);
    ASSERT_TRUE(g()->confirmarFila());
    EXPECT_EQ(cuenta("SELECT count(*) FROM ParamValor WHERE Edad = 8 AND Sexo = -1 AND PorKilo = 0 AND Valor = 180"), 1);
    EXPECT_FALSE(valor("SELECT GuidValorizacionParametro FROM ParamValor WHERE Edad = 8").toString().isEmpty());

    // "Por Kg.": the per-kilogram list of the same sex; the method is stored; the chart stays.
    control<QRadioButton>("OptKilo")->setChecked(true);
    EXPECT_EQ(parametro("Valorizacion"), "Kilo");
    EXPECT_EQ(edades(), std::vector<int>{5});
    EXPECT_EQ(puntos(), 2);
    escribirFila("2024-01-01", 9, 12);
    ASSERT_TRUE(g()->confirmarFila());
    EXPECT_EQ(cuenta("SELECT count(*) FROM ParamValor WHERE Edad = 9 AND Sexo = -1 AND PorKilo = -1"), 1);
}

TEST_F(ValorizacionTest, FilaNoValidaSeRehusaConSuMensajeYAlCerrarLaVentanaSigueAbierta)
{
    abrir();
    elegir("Valoriza");
    struct Caso {
        QVariant fecha, edad, valor;
        QString mensaje;
        int columna;
    };
    const Caso casos[] = {{QVariant(), 3, 100, "Fecha no válida.", 0},
                          {"2024-01-01", "tres", 100, "Edad no válida.", 1},
                          {"2024-01-01", 3, QVariant(), "Cantidad no válida.", 2}};
    for (const Caso& c : casos) {
        Guion::limpiar();
        escribirFila(c.fecha, c.edad, c.valor);
        EXPECT_FALSE(g()->confirmarFila());
        ASSERT_EQ(Guion::preguntas().size(), 1u) << c.mensaje.toStdString();
        EXPECT_EQ(Guion::preguntas()[0].texto, c.mensaje);
        EXPECT_EQ(Guion::preguntas()[0].titulo, "Valorización");
        EXPECT_EQ(g()->Col(), c.columna);
        g()->cancelarEdicion();
        g()->cancelarEdicion();
    }
    EXPECT_EQ(cuenta("SELECT count(*) FROM ParamValor"), 0);

    // Closing on this tab with a row missing its date: the message, the window stays, the
    // salvage values are stored all the same.
    Guion::limpiar();
    f->show();
    control("txtEdadSalvamento")->setText("60");
    escribirFila(QVariant(), 3, 100);
    EXPECT_FALSE(f->close());
    EXPECT_EQ(preguntas(), QStringList{"Fecha no válida."});
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(parametro("EdadDeSalvamento"), "60");
    // Completed, the row is written with the tab's sex and method and the window closes.
    g()->editarCelda(0);
    g()->terminarCelda(Variant(QString("2024-02-01")));
    EXPECT_TRUE(f->close());
    // A new farm values per head by age.
    EXPECT_EQ(cuenta("SELECT count(*) FROM ParamValor WHERE Edad = 3 AND Sexo = 0 AND PorKilo = 0"), 1);
}

TEST_F(ValorizacionTest, BorrarUnaFilaEscribeSuRegistroDeEliminacion)
{
    precio("2024-01-01", 1, 100, false, false);
    const QString guid = valor("SELECT GuidValorizacionParametro FROM ParamValor").toString();
    abrir();
    elegir("Valoriza");
    g()->setRow(0);
    ASSERT_TRUE(g()->eliminarFila());
    EXPECT_TRUE(Guion::preguntas().empty());
    EXPECT_EQ(cuenta("SELECT count(*) FROM ParamValor"), 0);
    EXPECT_EQ(eliminados("ParamValor"), QStringList{guid});
}

TEST_F(ValorizacionTest, FechaFinalPosteriorAHoySeRehusaYLasListasQuedan)
{
    precio("2020-01-01", 1, 100, false, false);
    abrir();
    elegir("Valoriza");
    auto* fecha = control<controls::DatePicker>("dtpValorizacion");
    fecha->setDate(QDate::currentDate().addDays(5));
    f->dtpValorizacion_LostFocus();
    EXPECT_EQ(preguntas(), QStringList{"La fecha no debe ser mayor a la fecha actual"});
    EXPECT_EQ(fecha->date(), QDate::currentDate());
    EXPECT_EQ(edades(), std::vector<int>{1});
    // An earlier date reads the lists again.
    fecha->setDate(QDate(2019, 1, 1));
    f->dtpValorizacion_LostFocus();
    EXPECT_TRUE(edades().empty());
    EXPECT_EQ(puntos(), 0);
}

TEST_F(ValorizacionTest, GraficaDeUnaListaPuntoPorFilaPorEdad)
{
    precio("2024-01-01", 12, 500, false, false);
    precio("2024-01-01", 3, 150, false, false);
    precio("2024-01-01", 6, 260, false, false);
    precio("2024-01-01", 4, 9.5, true, true);
    QChart grafica;
    grafica.legend()->show();
    // No prices of that sex and method: nothing drawn, no legend.
    auto vacia = ListasValorizacion::abrir(true, false, QDate(2024, 6, 1));
    GraficarValorizacion(*vacia, "Edad", grafica);
    EXPECT_TRUE(grafica.series().isEmpty());
    EXPECT_FALSE(grafica.legend()->isVisible());

    // Several rows: by age, and the list ends on its first row.
    auto machos = ListasValorizacion::abrir(false, false, QDate(2024, 6, 1));
    machos->MoveLast();
    GraficarValorizacion(*machos, "Edad", grafica);
    ASSERT_EQ(grafica.series().size(), 1);
    auto* serie = static_cast<QLineSeries*>(grafica.series().front());
    ASSERT_EQ(serie->count(), 3);
    EXPECT_EQ(serie->at(0), QPointF(3, 150));
    EXPECT_EQ(serie->at(2), QPointF(12, 500));
    EXPECT_FALSE(serie->pointLabelsVisible());
    EXPECT_EQ(machos->AbsolutePosition(), 0);
    const auto vertical = grafica.axes(Qt::Vertical);
    const auto horizontal = grafica.axes(Qt::Horizontal);
    ASSERT_EQ(vertical.size(), 1);
    ASSERT_EQ(horizontal.size(), 1);
    EXPECT_EQ(vertical[0]->titleText(), "Valor por Edad");
    EXPECT_EQ(static_cast<QValueAxis*>(vertical[0])->labelFormat(), "%.0f");
    EXPECT_EQ(horizontal[0]->titleText(), "Edad");
    EXPECT_EQ(horizontal[0]->labelsAngle(), 270);

    // One row, per kilogram: its point by age, under the per-kilogram titles; drawn again, the
    // chart holds only the new series.
    auto kilo = ListasValorizacion::abrir(true, true, QDate(2024, 6, 1));
    GraficarValorizacion(*kilo, "Peso", grafica);
    ASSERT_EQ(grafica.series().size(), 1);
    serie = static_cast<QLineSeries*>(grafica.series().front());
    ASSERT_EQ(serie->count(), 1);
    EXPECT_EQ(serie->at(0), QPointF(4, 9.5));
    EXPECT_EQ(grafica.axes(Qt::Vertical)[0]->titleText(), "Valor por Peso");
    EXPECT_EQ(kilo->AbsolutePosition(), 0);
    EXPECT_TRUE(Guion::preguntas().empty());
}

} // namespace
