// Switching ribbon commands on and off by tab, group or id, and finding groups, buttons and
// controls by id, as the menu states and the menu configurations by farm mode do.
#include "common/basFuncionesRibbon.h"
#include "platform/ribbon/RibbonBar.h"

#include <gtest/gtest.h>

using namespace basFunciones;
using namespace ribbon;

namespace {

class FuncionesRibbonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        uno = barra.insertTab(0, "Uno", 101);
        dos = barra.insertTab(1, "Dos", 102);
        registrar = uno->addGroup("Registrar", 137);
        primero = registrar->addControl(ButtonControl, 701, "Instalaciones");
        popup = registrar->addControl(PopupControl, 710, "Datos");
        interno = popup->addControl(ButtonControl, 711, "Ficha");
        casilla = popup->addControl(CheckBoxControl, 712, "Casilla");
        repetido = registrar->addControl(ButtonControl, 701, "Instalaciones otra vez");
        listados = uno->addGroup("Listados", 138);
        enListados = listados->addControl(ButtonControl, 701, "Instalaciones en listados");
        otro = listados->addControl(ButtonControl, 720, "Listado");
        segundo137 = uno->addGroup("Registrar bis", 137);  // a later group of the same id
        enSegundo = segundo137->addControl(ButtonControl, 730, "Bis");
        grupoDos = dos->addGroup("Registrar", 137);
        enDos = grupoDos->addControl(ButtonControl, 701, "Instalaciones 2");
        otroDos = grupoDos->addControl(ButtonControl, 740, "Otro");
    }

    RibbonBar barra;
    Tab* uno = nullptr;
    Tab* dos = nullptr;
    Group* registrar = nullptr;
    Group* listados = nullptr;
    Group* segundo137 = nullptr;
    Group* grupoDos = nullptr;
    Control* primero = nullptr;
    Control* popup = nullptr;
    Control* interno = nullptr;
    Control* casilla = nullptr;
    Control* repetido = nullptr;
    Control* enListados = nullptr;
    Control* otro = nullptr;
    Control* enSegundo = nullptr;
    Control* enDos = nullptr;
    Control* otroDos = nullptr;
};

} // namespace

TEST_F(FuncionesRibbonTest, HabilitarGrupoEnCadaPestanaYSoloElPrimeroConEseId)
{
    HabilitarGrupoRibbon(137, false, false, &barra);
    for (Control* c : {primero, popup, repetido, enDos, otroDos})
        EXPECT_FALSE(c->Enabled()) << c->Caption().toStdString();
    EXPECT_TRUE(registrar->Visible()) << "without tambienGrupo the group stays shown";
    EXPECT_TRUE(grupoDos->Visible());
    EXPECT_TRUE(enSegundo->Enabled()) << "only the first group of the id in each tab";
    EXPECT_TRUE(otro->Enabled());

    HabilitarGrupoRibbon(137, false, true, &barra);
    EXPECT_FALSE(registrar->Visible());
    EXPECT_FALSE(grupoDos->Visible());
    EXPECT_TRUE(segundo137->Visible());

    HabilitarGrupoRibbon(137, true, true, &barra);
    EXPECT_TRUE(registrar->Visible());
    EXPECT_TRUE(primero->Enabled());
    EXPECT_TRUE(enDos->Enabled());
    HabilitarGrupoRibbon(999, false, true, &barra);  // no such group: nothing
    EXPECT_TRUE(primero->Enabled());
}

TEST_F(FuncionesRibbonTest, HabilitarControlYPestana)
{
    // In every group of the tab, the first control of the id.
    HabilitarControlPestana(101, 701, false, &barra);
    EXPECT_FALSE(primero->Enabled());
    EXPECT_TRUE(repetido->Enabled());
    EXPECT_FALSE(enListados->Enabled());
    EXPECT_TRUE(enDos->Enabled()) << "another tab is left alone";
    HabilitarControlPestana(999, 701, false, &barra);  // no such tab
    EXPECT_TRUE(enDos->Enabled());

    // Every control of every group of the tab; the tab itself stays as it is.
    HabilitarPestanaRibbon(102, false, &barra);
    EXPECT_FALSE(enDos->Enabled());
    EXPECT_FALSE(otroDos->Enabled());
    EXPECT_TRUE(dos->Visible());
    EXPECT_TRUE(otro->Enabled());
    HabilitarPestanaRibbon(102, true, &barra);
    EXPECT_TRUE(enDos->Enabled());

    // By type and id anywhere in the ribbon, inside drop-downs too, visible controls only.
    HabilitarControlRibbon(ButtonControl, 711, false, &barra);
    EXPECT_FALSE(interno->Enabled());
    HabilitarControlRibbon(ButtonControl, 712, false, &barra);  // a check box, not a button
    EXPECT_TRUE(casilla->Enabled());
    primero->setVisible(false);
    primero->setEnabled(true);
    HabilitarControlRibbon(ButtonControl, 701, false, &barra);
    EXPECT_TRUE(primero->Enabled()) << "a hidden control is passed over";
    EXPECT_FALSE(repetido->Enabled());
}

TEST_F(FuncionesRibbonTest, BuscarGruposBotonesYControles)
{
    EXPECT_EQ(ObtenerGrupoRibbon(uno, 138), listados);
    EXPECT_EQ(ObtenerGrupoRibbon(uno, 137), registrar);
    EXPECT_EQ(ObtenerGrupoRibbon(uno, 999), nullptr);

    EXPECT_EQ(BuscarBotonRibbon(registrar, 701), primero);
    EXPECT_EQ(BuscarBotonRibbon(registrar, 711), interno) << "a pop-up is searched one level deep";
    EXPECT_EQ(BuscarBotonRibbon(registrar, 710), nullptr) << "a pop-up is no button";
    EXPECT_EQ(BuscarBotonRibbon(registrar, 720), nullptr);

    EXPECT_EQ(BuscarControlRibbon(registrar, 710), popup);
    EXPECT_EQ(BuscarControlRibbon(registrar, 711), nullptr) << "no look inside pop-ups";
    EXPECT_EQ(BuscarControlRibbon(listados, 720), otro);
}
