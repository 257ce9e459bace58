// The animal window's charts driven headless: each chart's series hold the points of the
// fixture (read from the chart, not its pixels), each kind renders to a picture that is not
// blank, a chart asked for again while open comes to the front and leaves the registry when it
// closes, and the buttons refuse with their messages when there is nothing to chart.
#include "FichaAnimalPrueba.h"

#include "animals/CalculosGrafica.h"
#include "animals/frmAnimal.h"
#include "charts/RegistroGraficas.h"
#include "charts/frmGraficaXYPuntos.h"
#include "charts/frmGraficas.h"
#include "charts/frmGraficasXY.h"
#include "events/frmPartoNumero.h"
#include "platform/charts/ChartControl.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPointer>

namespace {

using dialogs::Guion;

class frmAnimalGraficasTest : public VentanaAnimalPrueba {
protected:
    void SetUp() override
    {
        VentanaAnimalPrueba::SetUp();
        // Luna (born 2022-01-10) was weighed three times and scored twice; parity 2 (2024-01-15)
        // has milk recordings, heats and services and a pregnancy check.
        ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (10, '2023-01-10 00:00:00', 150), "
                 "(10, '2023-01-13 00:00:00', 156), (10, '2023-01-14 00:00:00', 157)");
        ejecutar("INSERT INTO CondicionCorporal (IDAnimal, Fecha, Condicion) VALUES (10, '2023-01-10 00:00:00', 3), "
                 "(10, '2024-01-10 00:00:00', 3.5)");
        ejecutar("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, EsPrimero) VALUES (10, '2024-01-20 00:00:00', 8, -1), "
                 "(10, '2024-02-14 00:00:00', 10, 0), (10, '2024-02-24 00:00:00', 12, 0), (10, '2024-03-15 00:00:00', 11, 0), "
                 "(10, '2023-02-01 00:00:00', 5, -1)");
        ejecutar("INSERT INTO CaloresServicios (IDAnimal, Fecha, EsServicio) VALUES (10, '2024-02-15 00:00:00', 0), "
                 "(10, '2024-03-05 00:00:00', -1)");
        ejecutar("INSERT INTO Palpaciones (IDAnimal, Fecha, DiasGestacion, FechaPartoEsperado) VALUES "
                 "(10, '2024-04-04 00:00:00', 30, '2024-06-27 00:00:00')");
        ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('DiasGestacion', '114')");
    }
    void TearDown() override
    {
        for (QWidget* v : QApplication::topLevelWidgets())
            if (qobject_cast<VentanaGrafica*>(v))
                delete v;
        VentanaAnimalPrueba::TearDown();
    }
    void ejecutar(const QString& sql, const db::Parametros& p = {}) { conexion()->ejecutar(sql, p); }
    void pestana(const QString& clave) { w<controls::TabStrip>("tabHistoria")->setSelectedKey(clave); }
    template <class V>
    V* ventana(const QString& caption)
    {
        return qobject_cast<V*>(RegistroGraficas::Buscar(caption));
    }
    static QStringList argumentos(const charts::Serie& s)
    {
        QStringList r;
        for (const auto& p : s.Puntos())
            r << p.argumento;
        return r;
    }
    static std::vector<double> valores(const charts::Serie& s)
    {
        std::vector<double> r;
        for (const auto& p : s.Puntos())
            r.push_back(p.valor);
        return r;
    }
    // Rendered offscreen, the picture holds more than the background.
    static bool dibujada(VentanaGrafica* v, const QString& nombre)
    {
        const QImage imagen = v->grab().toImage();
        const QString carpeta = QDir(QCoreApplication::applicationDirPath()).filePath("capturas");
        QDir().mkpath(carpeta);
        imagen.save(carpeta + "/" + nombre + ".png");
        QSet<QRgb> colores;
        for (int y = 0; y < imagen.height(); y += 3)
            for (int x = 0; x < imagen.width(); x += 3)
                colores.insert(imagen.pixel(x, y));
        return colores.size() > 8;
    }
    static QString edad(int dias) { return CalculosGrafica::ObtenerEdadTexto(dias); }
};

TEST_F(frmAnimalGraficasTest, PesoRegistradoYTraidoAlFrente)
{
    abrir(10);
    pestana("Parto02");
    clic("cmdGrafPeso");
    auto* v = ventana<frmGraficas>("Pesajes - Animal Luna");
    ASSERT_TRUE(v);
    const charts::ChartControl& g = *v->MyChart;
    ASSERT_EQ(g.SeriesCount(), 1);
    EXPECT_EQ(g.Series(0).Nombre(), "Pesaje");
    // Four days apart: one point a day, whole kilograms.
    EXPECT_EQ(valores(g.Series(0)), (std::vector<double>{150, 152, 154, 156, 157}));
    EXPECT_EQ(argumentos(g.Series(0)).first(), edad(365));
    EXPECT_EQ(g.Titles(), QStringList{"Pesajes - Animal Luna"});
    EXPECT_TRUE(g.LegendVisible());
    EXPECT_EQ(g.AxisY().titulo, "Peso (Kgs)");
    EXPECT_EQ(g.AxisX().titulo, "Edad");
    EXPECT_EQ(g.AxisX().anguloEtiquetas, 270);
    EXPECT_EQ(v->m_Tipo, 2);
    EXPECT_TRUE(dibujada(v, "GraficaPesaje"));

    // Asked for again: the same window, not a second one; once closed, a new one.
    clic("cmdGrafPeso");
    EXPECT_EQ(RegistroGraficas::Titulos(), QStringList{"Pesajes - Animal Luna"});
    EXPECT_EQ(ventana<frmGraficas>("Pesajes - Animal Luna"), v);
    QPointer<frmGraficas> primera = v;
    v->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primera.isNull());
    EXPECT_TRUE(RegistroGraficas::Titulos().isEmpty());
    clic("cmdGrafPeso");
    EXPECT_TRUE(ventana<frmGraficas>("Pesajes - Animal Luna"));
}

TEST_F(frmAnimalGraficasTest, CondicionYRechazosDeLosBotones)
{
    abrir(10);
    pestana("Parto02");
    clic("cmdGrafCondicion");
    auto* v = ventana<frmGraficas>("Condición Corporal - Animal Luna");
    ASSERT_TRUE(v);
    const charts::Serie& s = v->MyChart->Series(0);
    EXPECT_EQ(s.Nombre(), "Condición Corporal");
    EXPECT_EQ(s.estilo, charts::Estilo::Barra);
    EXPECT_FALSE(s.etiquetas);
    EXPECT_EQ(valores(s), (std::vector<double>{3, 3.5}));
    EXPECT_EQ(v->m_Tipo, 3);
    EXPECT_EQ(v->m_EstiloGrafico, 1);
    EXPECT_TRUE(dibujada(v, "GraficaCondicion"));

    // Nothing to chart: each button refuses with its message and opens nothing.
    ejecutar("DELETE FROM Pesajes");
    ejecutar("DELETE FROM CondicionCorporal");
    ejecutar("DELETE FROM ControlLechero");
    pestana("Parto02");
    clic("cmdGrafPeso");
    clic("cmdGrafCondicion");
    clic("cmdGrafLecheActual");
    clic("cmdGrafPersistencia");
    clic("cmdCriaGrafPeso");
    EXPECT_EQ(mensajes(), QStringList({"Es imposible generar el gráfico ya que no hay pesajes registrados en este parto",
                                       "Es imposible generar el gráfico ya que no hay mediciones registradas en este parto",
                                       "Es imposible generar el gráfico ya que no hay controles registrados en este parto",
                                       "Es imposible generar el gráfico ya que no hay controles registrados en este parto",
                                       "Es imposible generar el gráfico ya que no hay pesajes registrados en este parto"}));
    EXPECT_EQ(RegistroGraficas::Titulos(), QStringList{"Condición Corporal - Animal Luna"});
    m_ventana->GraficaCondicionCorporal();
    EXPECT_EQ(RegistroGraficas::Titulos().size(), 1) << "the open one comes to the front";
}

TEST_F(frmAnimalGraficasTest, PesoDeUnaCria)
{
    ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, IDMadre, Nacimiento, Presente) VALUES "
             "(101, 'Lia', -1, 10, '2024-01-15 00:00:00', -1)");
    ejecutar("UPDATE Partos SET IDCria = 101 WHERE IDAnimal = 10 AND IDParto = 2");
    ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (101, '2024-01-15 00:00:00', 1.4)");
    abrir(10);
    pestana("Parto02");
    clic("cmdCriaGrafPeso");
    auto* v = ventana<frmGraficas>("Pesajes - Animal Lia");
    ASSERT_TRUE(v);
    EXPECT_EQ(valores(v->MyChart->Series(0)), std::vector<double>{1});
    EXPECT_EQ(argumentos(v->MyChart->Series(0)), QStringList{edad(0)});
}

TEST_F(frmAnimalGraficasTest, LecheDeLaLactanciaYDeVarias)
{
    abrir(10);
    pestana("Parto02");
    clic("cmdGrafLecheActual");
    auto* v = ventana<frmGraficasXY>("Control Lechero - Cerda Luna - Parto 2");
    ASSERT_TRUE(v);
    const charts::Serie& s = v->MyChart->Series(0);
    EXPECT_EQ(s.Nombre(), "Parto 2");
    EXPECT_EQ(s.escala, charts::Escala::Numerica);
    std::vector<double> x;
    for (const auto& p : s.Puntos())
        x.push_back(p.x);
    EXPECT_EQ(x, (std::vector<double>{5, 30, 40, 60}));
    EXPECT_EQ(valores(s), (std::vector<double>{8, 10, 12, 11}));
    EXPECT_FALSE(s.etiquetas || s.marcadores);
    EXPECT_EQ(v->MyChart->Titles(), QStringList{"Control Lechero - Cerda Luna - Parto 2"});
    EXPECT_FALSE(v->MyChart->AxisX().rangoAutomatico);
    EXPECT_EQ(v->MyChart->AxisX().maximo, 500);
    EXPECT_TRUE(dibujada(v, "GraficaLeche"));
    clic("cmdGrafLecheActual");
    EXPECT_EQ(RegistroGraficas::Titulos().size(), 1);
    v->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(RegistroGraficas::Titulos().isEmpty()) << "its closing reaches the registry";

    // Several lactations picked: one unregistered window, a series of points per parity.
    Guion::alPreguntar([](const dialogs::Pregunta& p) {
        if (p.tipo != "Ventana")
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* picker = qobject_cast<frmPartoNumero*>(w))
                for (int i = 0; i < picker->ListPartos->ListCount(); ++i)
                    picker->ListPartos->setSelected(i, true);
    });
    Guion::encolar("Ventana", "CmdOK");
    clic("cmdGrafDispersionLeche");
    frmGraficasXY* varias = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<frmGraficasXY*>(w))
            varias = g;
    ASSERT_TRUE(varias);
    ASSERT_EQ(varias->MyChart->SeriesCount(), 2);
    EXPECT_EQ(varias->MyChart->Series(0).Nombre(), "Parto 1");
    EXPECT_EQ(varias->MyChart->Series(1).Nombre(), "Parto 2");
    EXPECT_EQ(varias->MyChart->Series(0).estilo, charts::Estilo::Punto);
    EXPECT_TRUE(varias->MyChart->Series(0).etiquetas);
    EXPECT_EQ(varias->Caption(), "Control Lechero - Animal Luna");
    EXPECT_TRUE(RegistroGraficas::Titulos().isEmpty());
}

TEST_F(frmAnimalGraficasTest, PersistenciaYReproduccion)
{
    abrir(10);
    pestana("Parto02");
    clic("cmdGrafPersistencia");
    auto* p = ventana<frmGraficas>("Persistencia de la curva de lactancia - Animal Luna - Parto 2");
    ASSERT_TRUE(p);
    const charts::Serie& s = p->MyChart->Series(0);
    EXPECT_EQ(s.estilo, charts::Estilo::Barra);
    EXPECT_EQ(s.color, QColor(255, 0, 0));
    ASSERT_EQ(s.PointsCount(), 3);
    EXPECT_DOUBLE_EQ(s.Puntos()[0].valor, 37.5);
    EXPECT_FALSE(p->MyChart->LegendVisible());
    EXPECT_EQ(p->MyChart->AxisX().espaciado, 30);
    EXPECT_TRUE(dibujada(p, "GraficaPersistencia"));

    clic("cmdGrafReproduccion");
    auto* r = ventana<frmGraficaXYPuntos>("Gráfico de Reproducción - Animal Luna - Parto 2");
    ASSERT_TRUE(r);
    const charts::ChartControl& g = *r->MyChart;
    ASSERT_EQ(g.SeriesCount(), 4);
    const std::pair<const char*, std::vector<double>> esperadas[] = {
        {"Calor", {31}}, {"Servicio", {50}}, {"Concepción", {50}}, {"Control Reproductivo", {80}}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(g.Series(k).Nombre(), QString::fromUtf8(esperadas[k].first));
        EXPECT_EQ(valores(g.Series(k)), esperadas[k].second) << k;
        EXPECT_EQ(g.Series(k).estilo, charts::Estilo::Punto);
    }
    EXPECT_EQ(g.Series(2).color, QColor(0, 0, 255));
    EXPECT_TRUE(g.Rotated());
    EXPECT_EQ(g.AxisY().titulo, "Días Abiertos");
    EXPECT_TRUE(dibujada(r, "GraficaReproduccion"));
}

TEST_F(frmAnimalGraficasTest, EventosDeSalud)
{
    ejecutar("INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (50, 'Neumonía')");
    ejecutar("INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento) VALUES (7, 'Vacuna')");
    ejecutar("INSERT INTO Curativa (IDAnimal, IDDiagnostico, Fecha) VALUES (10, 50, '2023-01-10 00:00:00')");
    ejecutar("INSERT INTO PreventivaAplicada (IDAnimal, IDPreventiva, Fecha) VALUES (10, 7, '2024-01-10 00:00:00'), (10, 7, NULL)");
    abrir(10);
    pestana("Curativa");
    clic("cmdGrafSalud");
    auto* v = ventana<frmGraficaXYPuntos>("Eventos de Salud - Animal Luna");
    ASSERT_TRUE(v);
    const charts::ChartControl& g = *v->MyChart;
    ASSERT_EQ(g.SeriesCount(), 2);
    EXPECT_EQ(g.Series(0).Nombre(), "Curativa");
    EXPECT_EQ(argumentos(g.Series(0)), QStringList{"Neumonía"});
    EXPECT_DOUBLE_EQ(g.Series(0).Puntos()[0].valor, 1);
    EXPECT_EQ(g.Series(0).color, QColor(255, 0, 0));
    EXPECT_EQ(argumentos(g.Series(1)), QStringList{"Vacuna"}) << "dated treatments only";
    EXPECT_DOUBLE_EQ(g.Series(1).Puntos()[0].valor, 730 / 365.0);
    EXPECT_EQ(g.AxisY().titulo, "Años");
    EXPECT_EQ(g.AxisY().decimales, 1);
    EXPECT_TRUE(g.Rotated());
    EXPECT_TRUE(dibujada(v, "GraficaSalud"));
    clic("cmdGrafSalud");
    EXPECT_EQ(RegistroGraficas::Titulos(), QStringList{"Eventos de Salud - Animal Luna"});
}

} // namespace
