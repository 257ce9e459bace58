// The chart control draws what it is described: series of each style on a qualitative or a
// numerical argument axis, a rotated diagram, titles, legend, axis titles, decimals, fixed
// ranges and grid spacing, clearing and drawing again; and the picture is not blank.
#include "platform/charts/ChartControl.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace {

QAbstractAxis* eje(QChart* g, Qt::Alignment lado)
{
    const auto ejes = g->axes(lado == Qt::AlignBottom || lado == Qt::AlignTop ? Qt::Horizontal : Qt::Vertical);
    return ejes.isEmpty() ? nullptr : ejes.first();
}

QList<QPointF> puntos(QAbstractSeries* s)
{
    return static_cast<QXYSeries*>(s)->points();
}

// The picture has more than one colour: something was drawn.
bool dibujada(QWidget& w)
{
    w.resize(600, 400);
    const QImage imagen = w.grab().toImage();
    const QRgb primero = imagen.pixel(0, 0);
    int distintos = 0;
    for (int y = 0; y < imagen.height(); y += 4)
        for (int x = 0; x < imagen.width(); x += 4)
            distintos += imagen.pixel(x, y) != primero;
    return distintos > 100;
}

TEST(ChartControlTest, LineasSobreCategoriasConTextosRepetidos)
{
    charts::ChartControl c;
    auto& s = c.SeriesAdd("Pesaje");
    for (const auto& [edad, peso] : std::vector<std::pair<QString, double>>{{"0a 0m 1d", 10}, {"0a 0m 2d", 11}, {"0a 0m 2d", 12}})
        s.Add(edad, peso);
    s.etiquetas = true;
    c.AxisX().titulo = "Edad";
    c.AxisX().tituloVisible = true;
    c.AxisX().anguloEtiquetas = 270;
    c.AxisY().titulo = "Peso (Kgs)";
    c.AxisY().tituloVisible = true;
    c.AxisY().decimales = 0;
    c.TitlesAdd("Pesajes - Animal Luna");
    c.setLegendVisible(true);
    c.Redraw();

    QChart* g = c.chart();
    ASSERT_EQ(g->series().size(), 1);
    auto* linea = qobject_cast<QLineSeries*>(g->series().first());
    ASSERT_TRUE(linea);
    EXPECT_EQ(linea->name(), "Pesaje");
    EXPECT_EQ(puntos(linea), (QList<QPointF>{{0, 10}, {1, 11}, {2, 12}})) << "a repeated age is a place of its own";
    EXPECT_TRUE(linea->pointLabelsVisible());
    auto* x = qobject_cast<QBarCategoryAxis*>(eje(g, Qt::AlignBottom));
    ASSERT_TRUE(x);
    EXPECT_EQ(x->count(), 3);
    EXPECT_EQ(x->titleText(), "Edad");
    EXPECT_EQ(x->labelsAngle(), -90);
    auto* y = qobject_cast<QValueAxis*>(eje(g, Qt::AlignLeft));
    ASSERT_TRUE(y);
    EXPECT_EQ(y->titleText(), "Peso (Kgs)");
    EXPECT_EQ(y->labelFormat(), "%.0f");
    EXPECT_EQ(g->title(), "Pesajes - Animal Luna");
    EXPECT_TRUE(g->legend()->isVisible());
    EXPECT_TRUE(dibujada(c));

    // Cleared and drawn again.
    c.SeriesRemoveAll();
    EXPECT_EQ(c.SeriesCount(), 0);
    EXPECT_TRUE(g->series().isEmpty());
}

TEST(ChartControlTest, PuntosPorCategoriaEnUnDiagramaGirado)
{
    charts::ChartControl c;
    for (const char* nombre : {"Calor", "Servicio", "Concepción"}) {
        auto& s = c.SeriesAdd(nombre);
        s.estilo = charts::Estilo::Punto;
        s.color = QColor(255, 0, 0);
    }
    c.Series(0).Add("Calor", 5);
    c.Series(0).Add("Calor", 26);
    c.Series(1).Add("Servicio", 27);
    c.setRotated(true);
    c.AxisY().decimales = 0;
    c.Redraw();
    QChart* g = c.chart();
    ASSERT_EQ(g->series().size(), 3);
    auto* calor = qobject_cast<QScatterSeries*>(g->series()[0]);
    ASSERT_TRUE(calor);
    EXPECT_EQ(puntos(calor), (QList<QPointF>{{5, 0}, {26, 0}})) << "one row per category, days along the bottom";
    EXPECT_EQ(puntos(g->series()[1]), (QList<QPointF>{{27, 1}}));
    EXPECT_TRUE(puntos(g->series()[2]).isEmpty()) << "an empty series stays, for the legend";
    EXPECT_EQ(calor->color(), QColor(255, 0, 0));
    EXPECT_TRUE(qobject_cast<QBarCategoryAxis*>(eje(g, Qt::AlignLeft)));
    EXPECT_TRUE(qobject_cast<QValueAxis*>(eje(g, Qt::AlignBottom)));
    EXPECT_TRUE(dibujada(c));
}

TEST(ChartControlTest, EscalaNumericaConRangoYEspaciadoFijosYBarras)
{
    charts::ChartControl c;
    auto& s = c.SeriesAdd("Parto 1");
    s.escala = charts::Escala::Numerica;
    s.Add(10.0, 10);
    s.Add(40.0, 20);
    c.AxisX().rangoAutomatico = false;
    c.AxisX().minimo = 0;
    c.AxisX().maximo = 500;
    c.AxisX().espaciadoAutomatico = false;
    c.AxisX().espaciado = 30;
    c.Redraw();
    QChart* g = c.chart();
    EXPECT_EQ(puntos(g->series().first()), (QList<QPointF>{{10, 10}, {40, 20}}));
    auto* x = qobject_cast<QValueAxis*>(eje(g, Qt::AlignBottom));
    ASSERT_TRUE(x);
    EXPECT_EQ(x->min(), 0);
    EXPECT_EQ(x->max(), 500);
    EXPECT_EQ(x->tickInterval(), 30);

    // The same series as bars: a bar per argument.
    s.estilo = charts::Estilo::Barra;
    s.etiquetas = false;
    c.Redraw();
    auto* barras = qobject_cast<QBarSeries*>(g->series().first());
    ASSERT_TRUE(barras);
    ASSERT_EQ(barras->barSets().size(), 1);
    EXPECT_EQ(barras->barSets().first()->count(), 2);
    EXPECT_FALSE(barras->isLabelsVisible());
    c.setRotated(true);
    c.Redraw();
    EXPECT_TRUE(qobject_cast<QHorizontalBarSeries*>(g->series().first()));
    EXPECT_TRUE(dibujada(c));
}

} // namespace
