// The frame of the farm parameters window: its tabs in both farm modes, each tab's panel found
// by its key, the loaders run on choosing a tab, what is stored on leaving a tab, on "Aceptar"
// and on closing, and the layout of every tab.
#include "ImagenVentana.h"
#include "RevisionDiseno.h"
#include "PruebaParametros.h"

#include "data/CParametrosVarios.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/dialogs/Guion.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

using dialogs::Guion;

namespace {

class frmParametrosTest : public PruebaParametros {};

const QStringList TodasLasPestanas = {"Categorias", "Valoriza", "Preventiva", "Indice", "PUC", "Inventario", "Productividad",
                                      "Identificaciones", "Titulos", "Puertos", "Ecosistema", "Dashboard",
                                      "SistemaAnalisisAutomatico", "DatosCrecimiento", "CostoAlimento"};

TEST_F(frmParametrosTest, QuincePestanasYDiezEnModoCebaCadaUnaConSuPanel)
{
    abrir();
    EXPECT_EQ(f->windowTitle(), "Parámetros generales");
    EXPECT_EQ(clavesPestanas(), TodasLasPestanas);
    EXPECT_EQ(pestanas()->tabText(0), "Categorías");
    EXPECT_EQ(pestanas()->tabToolTip(2), "Medicina preventiva");
    // The first tab is selected and its panel in front.
    EXPECT_EQ(f->indicePanel(f->panelVisible()), 1);
    const std::pair<const char*, int> paneles[] = {{"Valoriza", 2}, {"Preventiva", 4}, {"Identificaciones", 9},
                                                   {"CostoAlimento", 16}, {"Categorias", 1}};
    for (const auto& [clave, panel] : paneles) {
        elegir(clave);
        EXPECT_EQ(f->indicePanel(f->panelVisible()), panel) << clave;
    }
    EXPECT_EQ(f->ObtenerPictureBoxPorTag("valoriza"), nullptr);
    EXPECT_EQ(f->ObtenerPictureBoxPorTag("Suplementacion"), f->findChild<QWidget*>("picparam3"));

    delete f;
    abrir(true);
    EXPECT_EQ(clavesPestanas(), (QStringList{"Categorias", "Valoriza", "Preventiva", "Indice", "PUC", "Inventario", "Titulos",
                                             "Ecosistema", "DatosCrecimiento", "CostoAlimento"}));
    elegir("Titulos");
    EXPECT_EQ(f->indicePanel(f->panelVisible()), 10);
    // The removed tab's controls are filled all the same.
    EXPECT_GT(combo("cboTipoIdentificacion")->count(), 0);
}

TEST_F(frmParametrosTest, ProductividadSeGuardaAlDejarLaPestanaYConAceptarNoConLaX)
{
    ejecutar("DELETE FROM ParametrosVarios WHERE Nombre IN ('EdadAjustePeso', 'MargenPesoAjustado')");
    abrir();
    elegir("Productividad");
    // Missing parameters are made with their defaults.
    EXPECT_EQ(control("TxtEdadAjustePeso")->text(), "270");
    EXPECT_EQ(parametro("MargenPesoAjustado"), "90");
    control("TxtEdadAjustePeso")->setText("300");
    elegir("Titulos", true);
    EXPECT_EQ(parametro("EdadAjustePeso"), "300");

    elegir("Productividad");
    control("TxtEdadAjustePeso")->setText("310");
    f->close();
    EXPECT_EQ(parametro("EdadAjustePeso"), "300");

    delete f;
    abrir();
    elegir("Productividad");
    control("TxtEdadAjustePeso")->setText("320");
    control<QPushButton>("cmdOK")->click();
    EXPECT_EQ(parametro("EdadAjustePeso"), "320");
}

TEST_F(frmParametrosTest, CurvasYPlanSoloConAceptarEnSuPestana)
{
    ejecutar("INSERT INTO PlanAlimentacion (IDPlanAlimentacion, Nombre) VALUES (4, 'Inicio'), (7, 'Engorde')");
    abrir();
    elegir("DatosCrecimiento");
    control("txtCostoLechonEntrada")->setText("150000");
    elegir("CostoAlimento");
    EXPECT_EQ(CParametrosVarios::Instancia()->CostoLechonEntrada(), "");
    combo("cboPlanAlimentacion")->setCurrentIndex(combo("cboPlanAlimentacion")->findText("Engorde"));
    f->cmdOK_Click();
    EXPECT_EQ(parametro("PlanAlimentacionDefecto"), "7");
    EXPECT_FALSE(hayParametro("CostoLechonEntrada") && !parametro("CostoLechonEntrada").isEmpty());

    delete f;
    abrir();
    elegir("DatosCrecimiento");
    control("txtCostoLechonEntrada")->setText("150000");
    f->cmdOK_Click();
    EXPECT_EQ(parametro("CostoLechonEntrada"), "150000");
}

TEST_F(frmParametrosTest, CerrarEnValorizacionGuardaLosValoresDeSalvamento)
{
    abrir();
    elegir("Valoriza");
    control("txtEdadSalvamento")->setText("84");
    control("txtValorSalvamento")->setText("350000");
    elegir("Indice");
    f->close();
    EXPECT_FALSE(hayParametro("EdadDeSalvamento"));

    delete f;
    abrir();
    elegir("Valoriza");
    control("txtEdadSalvamento")->setText("84");
    control("txtValorSalvamento")->setText("350000");
    f->close();
    EXPECT_EQ(parametro("EdadDeSalvamento"), "84");
    EXPECT_EQ(parametro("ValorDeSalvamento"), "350000");

    // Escape closes it the same way.
    delete f;
    CParametrosVarios::NullInstancia();
    abrir();
    elegir("Valoriza");
    control("txtEdadSalvamento")->setText("90");
    f->reject();
    EXPECT_EQ(parametro("EdadDeSalvamento"), "90");
}

TEST_F(frmParametrosTest, MetodoGuardadoEligeSuOpcion)
{
    struct Caso {
        const char* guardado;
        bool kilo;
        const char* despues;
    };
    const Caso casos[] = {{"Kilo", true, "Kilo"}, {"Animal", false, "Animal"}, {"", false, "Animal"}};
    for (const Caso& c : casos) {
        ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'Valorizacion'");
        ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor, Modificado) VALUES ('Valorizacion', ?, '2001-01-01 "
                 "00:00:00')",
                 {QString::fromLatin1(c.guardado)});
        abrir();
        EXPECT_EQ(control<QRadioButton>("OptKilo")->isChecked(), c.kilo) << c.guardado;
        EXPECT_EQ(parametro("Valorizacion"), c.despues);
        // Only the handler of "Por edad" writes during the load.
        EXPECT_EQ(valor("SELECT Modificado FROM ParametrosVarios WHERE Nombre = 'Valorizacion'").toString() == "2001-01-01 00:00:00",
                  c.kilo);
        delete f;
    }
    // No row at all: "Por Kg." stays and none is made.
    ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'Valorizacion'");
    abrir();
    EXPECT_TRUE(control<QRadioButton>("OptKilo")->isChecked());
    EXPECT_FALSE(hayParametro("Valorizacion"));
}

TEST_F(frmParametrosTest, DisenoDeCadaPestana)
{
    abrir();
    for (const QString& clave : TodasLasPestanas) {
        elegir(clave);
        EXPECT_TRUE(disenoCorrecto(f)) << clave.toStdString();
        guardarImagen(f, "frmParametros_" + clave);
    }
    elegir("Identificaciones");
    f->cmdEditarRazas_Click();
    EXPECT_TRUE(disenoCorrecto(f)) << "razas";
    guardarImagen(f, "frmParametros_Razas");
    Guion::limpiar();
}

} // namespace
