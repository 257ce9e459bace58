// The ribbon's styles, font sizes, pictures and the rebuild after a reset of the customisation.
#include "VentanaPrincipalPrueba.h"

#include "shell/EstiloRibbon.h"

#include <QAction>
#include <QDir>
#include <QIcon>
#include <QImage>

extern const char* const kCintaEsperada;

namespace {

using EstilosRibbonTest = VentanaPrincipalPrueba;

} // namespace

TEST_F(EstilosRibbonTest, EmpiezaEnOffice2013)
{
    gEstiloActual = 2890;
    iniciar();
    EXPECT_EQ(gEstiloActual, 2899);
    EXPECT_EQ(barra().theme().paintTheme, 12);
    EXPECT_EQ(barra().theme().colorScheme, "Office2013White.ini");
    EXPECT_TRUE(barra().theme().frameTheme);
    EXPECT_EQ(barra().theme().tooltipStyle, 8);
    EXPECT_EQ(barra().systemButton()->Style(), 1);
    EXPECT_EQ(barra().fontHeight(), 0);
}

TEST_F(EstilosRibbonTest, CadaEstiloConSuTemaYSuBotonDeSistema)
{
    iniciar();
    struct Caso {
        int id;
        int tema;
        int boton;
        int tooltip;
    };
    const Caso casos[] = {{2890, 6, 0, 5},   {2893, 6, 0, 5},   {2894, 6, 1, 5},   {2897, 6, 1, 5},
                          {2899, 12, 1, 8},  {2900, 16, 1, 5},  {2902, 16, 1, 5}};
    for (const Caso& c : casos) {
        for (int vez = 0; vez < 2; ++vez) {  // twice gives the same as once
            ventana().CommandBars_Execute(c.id);
            EXPECT_EQ(barra().theme().paintTheme, c.tema) << c.id;
            EXPECT_EQ(barra().systemButton()->Style(), c.boton) << c.id;
            EXPECT_EQ(barra().theme().tooltipStyle, c.tooltip) << c.id;
            EXPECT_FALSE(barra().styleSheet().isEmpty()) << c.id;
        }
    }
}

TEST_F(EstilosRibbonTest, SystemDejaElMarcoYLosTooltipsDelEstiloAnterior)
{
    iniciar();
    ventana().CommandBars_Execute(2898);
    EXPECT_EQ(gEstiloActual, 2898);
    EXPECT_EQ(barra().theme().paintTheme, 1);
    EXPECT_EQ(barra().systemButton()->Style(), 0);
    EXPECT_TRUE(barra().theme().frameTheme);
    EXPECT_EQ(barra().theme().tooltipStyle, 8);
    EXPECT_EQ(barra().colors().bar, barra().palette().color(QPalette::Window));
    // No check mark shows the current style or font size.
    ventana().CommandBars_Execute(32885);
    EXPECT_FALSE(control(2898)->Checked());
    EXPECT_FALSE(control(32885)->Checked());
}

TEST_F(EstilosRibbonTest, UnaImagenDeResReemplazaLaDelJuegoDeIconos)
{
    QDir(carpeta()).mkpath("res");
    QImage imagen(32, 32, QImage::Format_ARGB32);
    imagen.fill(Qt::darkGreen);
    ASSERT_TRUE(imagen.save(carpeta() + "/res/Abrir32.png"));
    ASSERT_TRUE(imagen.save(carpeta() + "/res/PorTiempo32.png"));
    iniciar();
    auto color = [&](int id) { return control(id)->action()->icon().pixmap(32, 32).toImage().pixelColor(16, 16); };
    EXPECT_EQ(color(400), QColor(Qt::darkGreen));
    for (int id : {1344, 529, 620, 820, 935, 1021, 1111})
        EXPECT_EQ(color(id), QColor(Qt::darkGreen)) << id;
    // The files that are not there leave the icon set's pictures.
    EXPECT_FALSE(control(401)->action()->icon().isNull());
    EXPECT_NE(color(401), QColor(Qt::darkGreen));
    EXPECT_TRUE(barra().images().contains(1432));
    EXPECT_TRUE(barra().images().contains(1200));
}

TEST_F(EstilosRibbonTest, ElReinicioReconstruyeLaCintaConElUltimoEstilo)
{
    iniciar(1);
    ventana().EstadoMenus("Normal");
    ventana().CommandBars_Execute(2901);
    ventana().CommandBars_Execute(32886);
    barra().resetCustomization();

    EXPECT_EQ(gEstiloActual, 2901);
    EXPECT_EQ(barra().theme().paintTheme, 16);
    EXPECT_EQ(barra().fontHeight(), 16);
    EXPECT_EQ(barra().systemButton()->Caption(), "Archivo");
    // The layout as first built: the lot configuration and the state are not applied again.
    EXPECT_EQ(barra().findTab(104)->Caption(), "Población");
    for (ribbon::Tab* t : barra().tabs())
        EXPECT_TRUE(t->Visible()) << t->Id();
    EXPECT_TRUE(control(805)->Visible());
    EXPECT_TRUE(control(500)->Enabled());
    EXPECT_EQ(barra().tabCount(), 12);
    EXPECT_EQ(barra().tabRowControls().size(), 1);
    EXPECT_EQ(barra().controlsOf(400).size(), 1);
    // Commands still reach their handlers, and unfinished ones stay unavailable.
    ventana().limpiarAlcanzados();
    ventana().CommandBars_Execute(control(1310));
    EXPECT_EQ(ventana().manejadoresAlcanzados(), QStringList{"mnuLiEcon_Click(28)"});
    EXPECT_FALSE(control(521)->isEffectivelyEnabled());
}

TEST_F(EstilosRibbonTest, ElIconoDelMarcoSoloConOffice2013YVisualStudio2015)
{
    QDir(carpeta()).mkpath("res");
    QImage imagen(16, 16, QImage::Format_ARGB32);
    imagen.fill(Qt::darkGreen);
    ASSERT_TRUE(imagen.save(carpeta() + "/res/kimbra.ico"));
    iniciar();
    EXPECT_FALSE(ventana().windowIcon().isNull());
    const std::pair<int, bool> casos[] = {{2890, false}, {2894, false}, {2895, false}, {2898, false},
                                          {2899, true},  {2900, true},  {2901, true},  {2902, true}};
    for (const auto& [id, conIcono] : casos) {
        ventana().setWindowIcon(QIcon());
        ventana().CommandBars_Execute(id);
        EXPECT_EQ(!ventana().windowIcon().isNull(), conIcono) << id;
    }
}
