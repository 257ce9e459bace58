// The criteria wizard "Informes": its lists by subsystem and item kept in step with `Filtro`,
// its quantitative boxes, the finish that evaluates the criteria and cuts the work table, the
// saved filter it edits, cancelling and closing.
#include "Capturas.h"
#include "CriteriosPrueba.h"
#include "FincaPrueba.h"
#include "ImpresionQt.h"
#include "RevisionDiseno.h"

#include "listings/CajasComparacion.h"
#include "listings/TablaFiltro.h"
#include "listings/VariablesListado.h"
#include "listings/frmReportes.h"
#include "platform/controls/CheckListBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/dialogs/Guion.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest/QTest>

namespace {

class frmReportesTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        auto c = conexion();
        c->ejecutar("DELETE FROM Potreros");
        c->ejecutar("INSERT INTO Potreros (IDPotrero, Nombre, IDNombreCompuesto, Activo) VALUES "
                    "(1, 'Norte', 'Finca / Norte', -1), (2, 'Sur', '', -1), (3, 'Viejo', 'Finca / Viejo', 0)");
        c->ejecutar("DELETE FROM Razas");
        c->ejecutar("INSERT INTO Razas (IDRaza, Nombre, NombreCorto) VALUES (1, 'Landrace', 'LD'), (2, 'Duroc', 'DU'), "
                    "(3, 'Pietrain', 'PI')");
        c->ejecutar("INSERT INTO Lote (Nombre, Color, Familia) VALUES ('L-2', 'Rojo', 'Sur'), ('L-1', 'Azul', NULL), "
                    "('L-3', 'Rojo', 'O''Neill')");
        // The listing's work table: four animals, 10 and 11 Landrace, 12 Duroc, 13 of no breed.
        c->ejecutar("CREATE TABLE Personalizado (Animal TEXT, Nombre TEXT)");
        c->ejecutar("INSERT INTO Personalizado VALUES ('10', 'A'), ('11', 'B'), ('12', 'C'), ('13', 'D')");
        c->ejecutar("INSERT INTO RazaAnimales (IDAnimal, IDRaza1, Num1, Den1) VALUES (10, 1, 1, 1), (11, 1, 1, 2), "
                    "(12, 2, 1, 1)");
        c->ejecutar("INSERT INTO Filtro VALUES ('Poblacion', 'Raza', 1, 'de otra vez')");
        gCancelado = false;
        gFiltroInforme = true;
        gFiltroListado = true;
        gInvertirSeleccion = true;
        gTituloListado = "antes";
        frmReportes::m_TipoConexionActual = 1;
    }
    void TearDown() override
    {
        m_ventana.reset();
        FincaPrueba::TearDown();
    }
    frmReportes& abrir()
    {
        m_ventana = std::make_unique<frmReportes>();
        m_ventana->show();
        return *m_ventana;
    }
    QStringList lista() const { return entradasLista(*m_ventana->lstIncluir); }
    void marcar(const QString& texto, bool marca)
    {
        EXPECT_TRUE(marcarEntrada(*m_ventana->lstIncluir, texto, marca)) << texto.toStdString();
    }
    void elegir(const QString& subsistema, const QString& item)
    {
        m_ventana->tabSubSistema->setSelectedKey(subsistema);
        if (!item.isEmpty())
            m_ventana->tabCualitativos->setSelectedKey(item);
    }
    QStringList pestanas() const { return pestanasDe(*m_ventana->tabCualitativos); }
    static QStringList filtro() { return filasFiltro(); }
    QStringList personalizado() const
    {
        QStringList r;
        for (const auto& f : conexion()->consultar("SELECT Animal FROM Personalizado ORDER BY Animal").filas)
            r << f[0].toString();
        return r;
    }
    std::unique_ptr<frmReportes> m_ventana;
};

} // namespace

TEST_F(frmReportesTest, AbreEnElPasoDeCriteriosConLasInstalacionesActivasYSinCriterios)
{
    auto& f = abrir();
    EXPECT_EQ(f.pasoActual(), 2);
    EXPECT_FALSE(f.cmdPrev->isEnabled());
    EXPECT_TRUE(f.cmdNext->isEnabled());
    EXPECT_TRUE(f.cmdTerminar->isEnabled());
    EXPECT_FALSE(gInvertirSeleccion);
    EXPECT_FALSE(f.chkInvertirSeleccion->isChecked());
    EXPECT_FALSE(f.txtNombre->isEnabled());
    EXPECT_TRUE(filtro().isEmpty()) << "a plain listing starts without criteria";
    EXPECT_EQ(f.tabSubSistema->SelectedKey(), "Praderas");
    EXPECT_EQ(pestanas(), (QStringList{"Identificación Pradera=Instalaciones", "DispositivoITH=Dispositivo ITH"}));
    // By composite name, else by name; the retired one is not offered.
    EXPECT_EQ(lista(), (QStringList{"[x] (Todos)", "[ ] Finca / Norte", "[ ] Sur"}));
    EXPECT_FALSE(f.frmCualitativos->isHidden());
    EXPECT_TRUE(f.Frame4->isHidden());
    EXPECT_TRUE(disenoCorrecto(&f));
    MostrarYCapturar(f, "frmReportes_paso2");
    f.cmdNext->click();
    EXPECT_EQ(f.pasoActual(), 5);
    EXPECT_TRUE(f.cmdPrev->isEnabled());
    EXPECT_FALSE(f.cmdNext->isEnabled());
    EXPECT_TRUE(disenoCorrecto(&f));
    MostrarYCapturar(f, "frmReportes_paso5");
    f.cmdPrev->click();
    EXPECT_EQ(f.pasoActual(), 2);
}

TEST_F(frmReportesTest, CadaSubsistemaTraeSusPestanasYSuPanel)
{
    auto& f = abrir();
    struct Caso {
        const char* subsistema;
        QStringList pestanas;
        bool cualitativos;
        QWidget* panel;  // null: the quantitative frame is hidden
    };
    const Caso casos[] = {
        {"Alimento", {"PlanAlimentacion=Plan alimentación"}, true, f.picAlimento},
        {"Poblacion",
         {"Lote=ID Lote", "Categoría=Categoría", "Raza=Raza", "Tecnico=Técnico", "Color=Color",
          "PlanAlimentacion=Plan Alimentación", "Familia=Familia"},
         true, f.PicPoblacion},
        {"Produccion", {"Lactante/Seca=Lactante/Seca"}, false, f.PicProduccion},
        {"OrigenDestino", {"Origenes=Origenes", "Destinos=Destinos", "MotivoEntrada=Motivo Entrada", "MotivoSalida=Motivo Salida"},
         true, nullptr},
        {"Praderas", {"Identificación Pradera=Instalaciones", "DispositivoITH=Dispositivo ITH"}, true, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.subsistema);
        elegir(c.subsistema, QString());
        EXPECT_EQ(pestanas(), c.pestanas);
        EXPECT_EQ(!f.frmCualitativos->isHidden(), c.cualitativos);
        EXPECT_EQ(f.Frame4->isHidden(), c.panel == nullptr);
        if (c.panel)
            EXPECT_EQ(f.panelesCuantitativos->currentWidget(), c.panel);
        EXPECT_TRUE(disenoCorrecto(&f));
    }
    // The device tab brings the climate ranges, which stay on the installations tab after it;
    // another subsystem hides them again.
    elegir("Praderas", "DispositivoITH");
    EXPECT_EQ(lista(), (QStringList{"[x] (Todos)"}));
    EXPECT_FALSE(f.Frame4->isHidden());
    EXPECT_EQ(f.panelesCuantitativos->currentWidget(), f.picITH);
    MostrarYCapturar(f, "frmReportes_ith");
    f.tabCualitativos->setSelectedKey("Identificación Pradera");
    EXPECT_FALSE(f.Frame4->isHidden());
    elegir("OrigenDestino", QString());
    EXPECT_TRUE(f.Frame4->isHidden());
}

TEST_F(frmReportesTest, LasMarcasSonFilasDelFiltroYVuelvenAlRegresar)
{
    auto& f = abrir();
    elegir("Poblacion", "Raza");
    EXPECT_EQ(lista(), (QStringList{"[x] (Todos)", "[ ] Duroc", "[ ] Landrace", "[ ] Pietrain"}));
    marcar("Landrace", true);
    marcar("Pietrain", true);
    EXPECT_EQ(lista(), (QStringList{"[ ] (Todos)", "[ ] Duroc", "[x] Landrace", "[x] Pietrain"}));
    EXPECT_EQ(filtro(), (QStringList{"Poblacion|Raza|1|Landrace", "Poblacion|Raza|1|Pietrain"}));

    // Another item and another subsystem, then back: the ticks come back from `Filtro`.
    elegir("Poblacion", "Lote");
    EXPECT_EQ(lista(), (QStringList{"[x] (Todos)", "[ ] L-1", "[ ] L-2", "[ ] L-3"}));
    elegir("Alimento", QString());
    elegir("Poblacion", "Raza");
    EXPECT_EQ(lista(), (QStringList{"[ ] (Todos)", "[ ] Duroc", "[x] Landrace", "[x] Pietrain"}));

    // Unticking one value removes its row; the last one brings "(Todos)" back.
    marcar("Pietrain", false);
    EXPECT_EQ(filtro(), (QStringList{"Poblacion|Raza|1|Landrace"}));
    marcar("Landrace", false);
    EXPECT_TRUE(filtro().isEmpty());
    EXPECT_EQ(lista().first(), "[x] (Todos)");
    // "(Todos)" cannot be unticked while no value is ticked.
    marcar("(Todos)", false);
    EXPECT_EQ(lista().first(), "[x] (Todos)");
    EXPECT_TRUE(filtro().isEmpty());

    // Ticking "(Todos)" clears every value of the item.
    for (const char* v : {"Duroc", "Landrace", "Pietrain"})
        marcar(v, true);
    EXPECT_EQ(filtro().size(), 3);
    marcar("(Todos)", true);
    EXPECT_TRUE(filtro().isEmpty());
    EXPECT_EQ(lista(), (QStringList{"[x] (Todos)", "[ ] Duroc", "[ ] Landrace", "[ ] Pietrain"}));

    // The same plan under two subsystems is two criteria; a family with an apostrophe is kept.
    conexion()->ejecutar("INSERT INTO PlanAlimentacion (Nombre) VALUES ('Inicio')");
    elegir("Alimento", "PlanAlimentacion");
    marcar("Inicio", true);
    elegir("Poblacion", "PlanAlimentacion");
    EXPECT_EQ(lista(), (QStringList{"[x] (Todos)", "[ ] Inicio"}));
    elegir("Poblacion", "Familia");
    EXPECT_EQ(lista(), (QStringList{"[x] (Todos)", "[ ] O'Neill", "[ ] Sur"}));
    marcar("O'Neill", true);
    EXPECT_EQ(filtro(), (QStringList{"Alimento|PlanAlimentacion|1|Inicio", "Poblacion|Familia|1|O'Neill"}));
}

TEST_F(frmReportesTest, CategoriasYColoresEnElOrdenDeSuConsultaYFilasSinEntrada)
{
    auto& f = abrir();
    elegir("Poblacion", "Categoría");
    EXPECT_EQ(lista(), (QStringList{"[x] (Todos)", "[ ] Macho Lactante", "[ ] Macho Crecimiento I",
                                    "[ ] Macho Crecimiento II", "[ ] Macho Ceba"}));
    elegir("Poblacion", "Color");
    EXPECT_EQ(lista(), (QStringList{"[x] (Todos)", "[ ] Azul", "[ ] Rojo"}));

    // A stored value that no entry shows ticks nothing and stays; no tick removes it.
    TablaFiltro::Agregar("Poblacion", "Lote", "L-9", 1);
    elegir("Poblacion", "Lote");
    EXPECT_EQ(lista().first(), "[x] (Todos)");
    marcar("L-1", true);
    marcar("(Todos)", true);
    EXPECT_EQ(filtro(), (QStringList{"Poblacion|Lote|1|L-9"}));
    (void)f;
}

TEST_F(frmReportesTest, LosRangosSeEscribenAlTerminarYVuelvenAlAbrirUnFiltroGuardado)
{
    auto& f = abrir();
    CajasComparacion* edad = f.cajas("EdadDias");
    ASSERT_NE(edad, nullptr);
    // Typing an exact value empties the bounds; a bound typed afterwards empties it and stays.
    QTest::keyClicks(edad->caja(0), "100");
    QTest::keyClicks(edad->caja(1), "200");
    QTest::keyClicks(edad->caja(2), "5");
    EXPECT_EQ(edad->caja(0)->text(), "");
    EXPECT_EQ(edad->caja(1)->text(), "");
    QTest::keyClicks(edad->caja(0), "3");
    EXPECT_EQ(edad->caja(2)->text(), "");
    EXPECT_EQ(edad->caja(0)->text(), "3");
    // A letter (or a minus sign first) empties a number box.
    QTest::keyClicks(edad->caja(1), "12a");
    EXPECT_EQ(edad->caja(1)->text(), "");
    edad->caja(0)->setText("100");
    edad->caja(1)->setText("200");

    // Items without handling take any text and no rule: "Igual a" then goes alone.
    CajasComparacion* ganancia = f.cajas("GananciaDiariaPeso");
    QTest::keyClicks(ganancia->caja(0), "7");
    QTest::keyClicks(ganancia->caja(2), "9");
    EXPECT_EQ(ganancia->caja(0)->text(), "7");
    f.cajas("PesoEntrada")->caja(2)->setText(" 5");
    f.cajas("PesoSalida")->caja(0)->setText("   ");

    // The hour is shaped while typed and written on the 12-hour clock when the box is left.
    CajasComparacion* hora = f.cajas("HoraITH");
    QTest::keyClicks(hora->caja(0), "1430");
    EXPECT_EQ(hora->caja(0)->text(), "14:30");
    hora->alSalir(0);
    EXPECT_EQ(hora->caja(0)->text(), "02:30 PM");

    // A weight box left with letters is not accepted; with a number it applies the rule.
    CajasComparacion* peso = f.cajas("Peso");
    peso->caja(2)->setText("80");
    peso->caja(0)->setText("kg");
    peso->alSalir(0);
    EXPECT_EQ(peso->caja(2)->text(), "80");
    peso->caja(0)->setText("70");
    peso->alSalir(0);
    EXPECT_EQ(peso->caja(2)->text(), "");

    // A range row of an item that the wizard does not know goes at the finish.
    TablaFiltro::Agregar("Reproduccion", "DiasAbiertos", ">3", 2);
    f.cmdTerminar->click();
    EXPECT_TRUE(filtro().isEmpty()) << "closing empties the table";
}

TEST_F(frmReportesTest, TerminarEvaluaLosCriteriosYRecortaElListado)
{
    auto& f = abrir();
    elegir("Poblacion", "Raza");
    marcar("Landrace", true);
    marcar("Duroc", true);
    marcar("Duroc", false);
    f.cmdNext->click();
    f.chkGuardar->click();
    EXPECT_TRUE(f.txtNombre->isEnabled());
    f.txtNombre->setText("  ");
    f.cmdTerminar->click();
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 1u);
    EXPECT_EQ(dialogs::Guion::preguntas()[0].texto, "Debe asociarle un nombre al listado");
    EXPECT_EQ(f.pasoActual(), 5);
    EXPECT_EQ(gTituloListado, "antes");
    EXPECT_EQ(personalizado().size(), 4);
    EXPECT_EQ(filtro(), (QStringList{"Poblacion|Raza|1|Landrace"}));

    f.txtNombre->setText(" Cerdas LD ");
    f.cmdTerminar->click();
    EXPECT_EQ(gTituloListado, " Cerdas LD ");
    EXPECT_EQ(personalizado(), (QStringList{"10", "11"}));
    EXPECT_FALSE(gCancelado);
    EXPECT_TRUE(filtro().isEmpty());
    EXPECT_FALSE(f.isVisible());
}

TEST_F(frmReportesTest, LaSeleccionInvertidaDejaLoQueNoCumple)
{
    auto& f = abrir();
    elegir("Poblacion", "Raza");
    marcar("Landrace", true);
    f.chkInvertirSeleccion->click();
    f.chkInvertirSeleccion->click();
    EXPECT_FALSE(gInvertirSeleccion);
    f.chkInvertirSeleccion->click();
    EXPECT_TRUE(gInvertirSeleccion);
    f.cmdTerminar->click();
    EXPECT_EQ(gTituloListado, "") << "no name asked for";
    EXPECT_EQ(personalizado(), (QStringList{"12", "13"}));
    EXPECT_TRUE(gInvertirSeleccion) << "it keeps its value after the wizard";
}

TEST_F(frmReportesTest, EditarUnFiltroGuardadoMuestraSusCriteriosYLosGuarda)
{
    conexion()->ejecutar("INSERT INTO FiltroPersonalizado (IDFiltroPersonalizado, Nombre) VALUES (4, 'Viejos')");
    conexion()->ejecutar("INSERT INTO FiltroPersonalizadoDetalle (IDFiltroPersonalizado, Subsistema, Item, Tipo, Valor) VALUES "
                         "(4, 'Poblacion', 'Raza', 1, 'Duroc'), (4, 'Poblacion', 'EdadDias', 2, '>100'), "
                         "(4, 'Poblacion', 'EdadDias', 2, '<200'), (4, 'Praderas', 'Temperatura', 2, '=30')");
    m_ventana = std::make_unique<frmReportes>();
    m_ventana->bCargarFiltro = true;
    m_ventana->bGuardarFiltro = true;
    m_ventana->lIDFiltroPersonalizado = 4;
    m_ventana->show();
    auto& f = *m_ventana;
    EXPECT_EQ(f.cajas("EdadDias")->caja(0)->text(), "100");
    EXPECT_EQ(f.cajas("EdadDias")->caja(1)->text(), "200");
    EXPECT_EQ(f.cajas("Temperatura")->caja(2)->text(), "30");
    elegir("Poblacion", "Raza");
    EXPECT_EQ(lista(), (QStringList{"[ ] (Todos)", "[x] Duroc", "[ ] Landrace", "[ ] Pietrain"}));

    // The user empties the upper bound: the stored filter loses it.
    f.cajas("EdadDias")->caja(1)->clear();
    marcar("Pietrain", true);
    // The ages are measured by a matcher that is not in the program yet: the user is told.
    f.cmdTerminar->click();
    const auto r = conexion()->consultar("SELECT Item, Valor FROM FiltroPersonalizadoDetalle WHERE IDFiltroPersonalizado = 4 "
                                         "ORDER BY Item, Valor");
    QStringList guardadas;
    for (const auto& fila : r.filas)
        guardadas << fila[0].toString() + fila[1].toString();
    EXPECT_EQ(guardadas, (QStringList{"EdadDias>100", "RazaDuroc", "RazaPietrain", "Temperatura=30"}));
    EXPECT_FALSE(f.bCargarFiltro);
    EXPECT_FALSE(f.bGuardarFiltro);
    EXPECT_EQ(f.lIDFiltroPersonalizado, -1);
}

TEST_F(frmReportesTest, CancelarYLaCruzVacianElFiltroSinRecortar)
{
    auto& f = abrir();
    elegir("Poblacion", "Raza");
    marcar("Landrace", true);
    f.cmdCancel->click();
    EXPECT_TRUE(gCancelado);
    EXPECT_TRUE(filtro().isEmpty());
    EXPECT_EQ(personalizado().size(), 4);
    EXPECT_EQ(gTituloListado, "antes");

    // Escape is the cancel button; the close box ends without a result and without cancelling.
    gCancelado = false;
    auto& g = abrir();
    QTest::keyClick(&g, Qt::Key_Escape);
    EXPECT_TRUE(gCancelado);
    gCancelado = false;
    auto& h = abrir();
    elegir("Poblacion", "Raza");
    marcar("Duroc", true);
    h.close();
    EXPECT_FALSE(gCancelado);
    EXPECT_TRUE(filtro().isEmpty());
    EXPECT_EQ(personalizado().size(), 4);
    EXPECT_EQ(frmReportes::m_TipoConexionActual, 1) << "the connection type outlives the window";
}
