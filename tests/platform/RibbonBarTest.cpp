// The ribbon layer: controls found by id, the state shared by all controls of an id, clicks
// raised as commands, availability, pictures, recent files and rebuilding.
#include "platform/ribbon/RibbonBar.h"
#include "platform/ribbon/RibbonTabBar.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ribbon;

namespace {

class RibbonBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Control* sistema = barra.systemButton();
        sistema->addControl(ButtonControl, 400, "&Abrir");
        Tab* a = barra.insertTab(0, "Uno", 101);
        Tab* b = barra.insertTab(1, "Dos", 102);
        Group* g1 = a->addGroup("G", 137);
        g1->addControl(ButtonControl, 701, "Instalaciones");
        Control* split = g1->addControl(SplitButtonControl, 802, "Datos");
        split->addControl(ButtonControl, 803, "Ficha");
        split->addControl(CheckBoxControl, 1451, "Casilla");
        Group* g2 = b->addGroup("H", 137);
        g2->addControl(ButtonControl, 701, "Instalaciones 2");
        Control* popup = barra.addTabRowControl(PopupControl, 0, "Opciones", true);
        popup->addControl(RadioButtonControl, 32884, "Normal");
    }

    RibbonBar barra;
};

} // namespace

TEST_F(RibbonBarTest, BuscaPorIdYSaltaLoQueNoExiste)
{
    EXPECT_EQ(barra.findControl(AnyControl, 400)->Caption(), "&Abrir");
    EXPECT_EQ(barra.findControl(ButtonControl, 803)->Caption(), "Ficha");
    EXPECT_EQ(barra.findControl(SplitButtonControl, 803), nullptr);
    EXPECT_EQ(barra.findControl(AnyControl, 9999), nullptr);
    EXPECT_EQ(barra.findTab(999), nullptr);
    EXPECT_EQ(barra.findTab(101)->findGroup(999), nullptr);
    // A group id repeated across tabs is looked up within one tab.
    EXPECT_NE(barra.findTab(101)->findGroup(137), barra.findTab(102)->findGroup(137));
    EXPECT_EQ(barra.findTab(101)->findGroup(137)->findButton(803)->Id(), 803);
    EXPECT_EQ(barra.findTab(101)->findGroup(137)->findControl(AnyControl, 803), nullptr);
    // Only visible controls when asked.
    barra.findControl(AnyControl, 802)->setVisible(false);
    EXPECT_EQ(barra.findControl(AnyControl, 803, true), nullptr);
    EXPECT_NE(barra.findControl(AnyControl, 803, false), nullptr);
}

TEST_F(RibbonBarTest, ElComandoCompartePropiedadesEntreSusControles)
{
    Command* c = barra.command(701);
    ASSERT_EQ(c->controls().size(), 2);
    c->setEnabled(false);
    c->setCaption("Otro");
    c->setVisible(false);
    for (Control* control : c->controls()) {
        EXPECT_FALSE(control->Enabled());
        EXPECT_EQ(control->Caption(), "Otro");
        EXPECT_FALSE(control->Visible());
        EXPECT_FALSE(control->button()->isEnabled());
    }
    Command* nadie = barra.command(4242);
    EXPECT_FALSE(nadie->exists());
    nadie->setEnabled(false);  // skipped without error
    EXPECT_FALSE(nadie->Enabled());
    EXPECT_EQ(nadie->Caption(), QString());
}

TEST_F(RibbonBarTest, UnClicLevantaElComandoSinMarcarLaCasilla)
{
    QSignalSpy ids(&barra, &RibbonBar::executed);
    barra.findControl(AnyControl, 701)->button()->click();
    barra.findControl(AnyControl, 802)->action()->trigger();
    Control* casilla = barra.findControl(AnyControl, 1451);
    casilla->action()->trigger();
    barra.findControl(AnyControl, 32884)->action()->trigger();
    barra.tabRowControls().first()->execute();  // a pop-up runs nothing
    ASSERT_EQ(ids.size(), 4);
    EXPECT_EQ(ids[0][0].toInt(), 701);
    EXPECT_EQ(ids[1][0].toInt(), 802);
    EXPECT_EQ(ids[2][0].toInt(), 1451);
    EXPECT_EQ(ids[3][0].toInt(), 32884);
    EXPECT_FALSE(casilla->Checked());
    EXPECT_FALSE(casilla->action()->isChecked());
    casilla->setChecked(true);
    casilla->action()->trigger();
    EXPECT_TRUE(casilla->Checked());
    EXPECT_FALSE(barra.findControl(AnyControl, 32884)->Checked());
}

TEST_F(RibbonBarTest, UnComandoNoDisponibleQuedaDeshabilitado)
{
    QSignalSpy ids(&barra, &RibbonBar::executed);
    barra.command(701)->setAvailable(false);
    for (Control* c : barra.controlsOf(701)) {
        EXPECT_TRUE(c->Enabled());
        EXPECT_FALSE(c->isEffectivelyEnabled());
        c->button()->click();
    }
    EXPECT_EQ(ids.size(), 0);
    // Availability is kept over a rebuild.
    barra.clear();
    barra.insertTab(0, "Uno", 101)->addGroup("G", 1)->addControl(ButtonControl, 701, "Otra vez");
    EXPECT_FALSE(barra.findControl(AnyControl, 701)->isEffectivelyEnabled());
    barra.command(701)->setAvailable(true);
    EXPECT_TRUE(barra.findControl(AnyControl, 701)->button()->isEnabled());
}

TEST_F(RibbonBarTest, PestanasVisiblesConSuTitulo)
{
    Tab* dos = barra.findTab(102);
    auto* pestanas = barra.findChild<RibbonTabBar*>("pestanas");
    ASSERT_NE(pestanas, nullptr);
    dos->setCaption("Lotes");
    dos->setVisible(false);
    EXPECT_EQ(pestanas->tabText(1), "Lotes");
    EXPECT_FALSE(pestanas->isTabVisible(1));
    EXPECT_EQ(dos->Index(), 1);
    barra.clear();
    EXPECT_EQ(pestanas->count(), 0);
    EXPECT_EQ(barra.tabCount(), 0);
    EXPECT_TRUE(barra.tabRowControls().isEmpty());
    EXPECT_TRUE(barra.systemButton()->Controls().isEmpty());
}

TEST_F(RibbonBarTest, ImagenesPorIdYArchivosQueFaltan)
{
    QTemporaryDir dir;
    QImage imagen(32, 32, QImage::Format_ARGB32);
    imagen.fill(Qt::red);
    ASSERT_TRUE(imagen.save(dir.filePath("Abrir32.png")));
    EXPECT_TRUE(barra.images().load(dir.filePath("Abrir32.png"), {400, 701}));
    EXPECT_FALSE(barra.images().load(dir.filePath("NoEsta.png"), {803}));
    barra.refreshImages();
    EXPECT_FALSE(barra.findControl(AnyControl, 400)->action()->icon().isNull());
    EXPECT_FALSE(barra.findControl(AnyControl, 701)->action()->icon().isNull());
    EXPECT_TRUE(barra.findControl(AnyControl, 803)->action()->icon().isNull());
    // Style 1 shows the caption alone.
    barra.findControl(AnyControl, 701)->setStyle(1);
    EXPECT_TRUE(barra.findControl(AnyControl, 701)->action()->icon().isNull());
}

TEST_F(RibbonBarTest, ArchivosRecientesFuenteYTema)
{
    QSignalSpy elegidos(&barra, &RibbonBar::recentFileChosen);
    barra.addRecentFile("/datos/A.fin");
    EXPECT_EQ(barra.recentFiles(), QStringList{"/datos/A.fin"});
    QList<QAction*> acciones = barra.systemButton()->menu()->actions();
    acciones.last()->trigger();
    ASSERT_EQ(elegidos.size(), 1);
    EXPECT_EQ(elegidos[0][0].toString(), "/datos/A.fin");

    barra.setFontHeight(16);
    EXPECT_EQ(barra.fontHeight(), 16);
    EXPECT_EQ(barra.font().pixelSize(), 16);
    barra.setFontHeight(0);
    EXPECT_EQ(barra.fontHeight(), 0);

    barra.setColorScheme("Office2013White.ini");
    barra.setPaintTheme(12);
    EXPECT_EQ(barra.colors().system, QColor("#217346"));
    EXPECT_TRUE(barra.styleSheet().contains("QMenu"));
    barra.setPaintTheme(1);
    EXPECT_EQ(barra.colors().bar, barra.palette().color(QPalette::Window));
    EXPECT_FALSE(barra.styleSheet().contains("QMenu"));
    EXPECT_TRUE(styleSheetFor("Desconocido").isEmpty());
    EXPECT_EQ(knownColorSchemes().size(), 12);
}
