// The chart windows: registered by caption and found again while open, taken out of the
// registry when they close, the style switch of a double click, the unload notice that a
// follower may refuse, and each window's layout with a chart in it.
#include "RevisionDiseno.h"

#include "charts/RegistroGraficas.h"
#include "charts/frmGraficaXYPuntos.h"
#include "charts/frmGraficas.h"
#include "charts/frmGraficasXY.h"
#include "platform/charts/ChartControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

template <class V>
V* ventana(const QString& caption)
{
    auto* v = new V;
    v->setCaption(caption);
    return v;
}

TEST(RegistroGraficasTest, BuscaPorCaptionYSaleAlCerrar)
{
    RegistroGraficas::Crear();
    EXPECT_EQ(RegistroGraficas::Buscar("Pesajes - Animal Luna"), nullptr);
    QPointer<frmGraficas> a = ventana<frmGraficas>("Pesajes - Animal Luna");
    QPointer<frmGraficaXYPuntos> b = ventana<frmGraficaXYPuntos>("Pesajes - Animal luna");
    RegistroGraficas::Agregar(a);
    RegistroGraficas::Agregar(b);
    EXPECT_EQ(RegistroGraficas::Titulos(), QStringList({"Pesajes - Animal Luna", "Pesajes - Animal luna"}))
        << "captions that differ only in case are both kept";
    EXPECT_EQ(RegistroGraficas::Buscar("Pesajes - Animal luna"), b.data()) << "found by its exact caption";
    a->show();
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull());
    EXPECT_EQ(RegistroGraficas::Titulos(), QStringList{"Pesajes - Animal luna"});
    EXPECT_EQ(RegistroGraficas::Buscar("Pesajes - Animal Luna"), nullptr);
    b->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(RegistroGraficas::Titulos().isEmpty());
    // A caption nobody registered, and a closing window of a chart never registered.
    RegistroGraficas::CierraGrafico("Otra");
    frmGraficas suelta;
    suelta.setCaption("Monitor");
    suelta.close();
    EXPECT_TRUE(RegistroGraficas::Existe());
}

TEST(VentanasGraficaTest, DobleClicCambiaLineasYBarras)
{
    frmGraficas g;
    g.m_Tipo = 3;
    g.m_EstiloGrafico = 1;
    auto& s = g.MyChart->SeriesAdd("Condición Corporal");
    s.estilo = charts::Estilo::Barra;
    s.etiquetas = false;
    s.Add("1a 0m 0d", 3);
    g.MyChart->Redraw();
    emit g.MyChart->DblClick();
    EXPECT_EQ(g.m_EstiloGrafico, 0);
    EXPECT_EQ(s.estilo, charts::Estilo::Linea);
    emit g.MyChart->DblClick();
    EXPECT_EQ(s.estilo, charts::Estilo::Barra);
    EXPECT_FALSE(s.etiquetas) << "the body-condition chart hides its labels again";
    g.m_Tipo = 4;
    emit g.MyChart->DblClick();
    EXPECT_EQ(s.estilo, charts::Estilo::Barra) << "a report chart keeps its style";
}

TEST(VentanasGraficaTest, ElAvisoDeCierrePuedeDetenerlo)
{
    QPointer<frmGraficasXY> v = ventana<frmGraficasXY>("Control Lechero - Cerda Luna - Parto 2");
    QStringList avisos;
    bool detener = true;
    QObject::connect(v.data(), &frmGraficasXY::OnUnload, [&](const QString& caption, bool& cancel) {
        avisos << caption;
        cancel = detener;
    });
    v->show();
    v->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(v.isNull());
    EXPECT_TRUE(v->isVisible());
    detener = false;
    v->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(v.isNull());
    EXPECT_EQ(avisos, QStringList({"Control Lechero - Cerda Luna - Parto 2", "Control Lechero - Cerda Luna - Parto 2"}));
}

TEST(VentanasGraficaTest, DisenoDeCadaVentana)
{
    frmGraficas a;
    frmGraficaXYPuntos b;
    frmGraficasXY c;
    const QString carpeta = QDir(QCoreApplication::applicationDirPath()).filePath("capturas");
    QDir().mkpath(carpeta);
    for (VentanaGrafica* v : std::initializer_list<VentanaGrafica*>{&a, &b, &c}) {
        v->setCaption("Gráfica de prueba");
        auto& s = v->MyChart->SeriesAdd("Serie");
        s.Add("uno", 1);
        s.Add("dos", 3);
        v->MyChart->TitlesAdd("Gráfica de prueba");
        v->MyChart->Redraw();
        v->show();
        EXPECT_TRUE(disenoCorrecto(v)) << v->objectName().toStdString();
        v->grab().save(carpeta + "/" + v->objectName() + ".png");
    }
    EXPECT_EQ(c.size(), QSize(800, 533)) << "12000 by 8000 twips";
    EXPECT_EQ(c.findChild<QPushButton*>("cmdVerDatos")->text(), "Ver datos");
    EXPECT_EQ(a.findChild<QPushButton*>("cmdList")->text(), "Listar Animales");
    EXPECT_TRUE(b.MyChart->LegendVisible());
}

} // namespace
