// The criteria dialogs of the period reports and of the sire reports, and the sire report
// parameters dialog: their tabs and lists, ticks written at once, the parity boxes written on
// "Aceptar", the answer to the report command, and the parameters the sire reports read.
#include "Capturas.h"
#include "CriteriosPrueba.h"
#include "FincaPrueba.h"
#include "ImpresionQt.h"
#include "RevisionDiseno.h"

#include "listings/FrmToro.h"
#include "listings/TablaFiltro.h"
#include "listings/VentanaFiltroInformes.h"
#include "platform/controls/CheckListBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "reports/PeriodoInforme.h"
#include "reports/SeleccionRazaInforme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest/QTest>

using dialogs::Guion;

namespace {

class FiltroInformesTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        auto c = conexion();
        if (!c->existeTabla("ListaGrupo"))
            c->ejecutar("CREATE TABLE ListaGrupo (IDGrupo INTEGER PRIMARY KEY, Descripcion VARCHAR(50))");
        c->ejecutar("INSERT INTO ListaGrupo (IDGrupo, Descripcion) VALUES (1, 'Recría'), (2, 'Engorde'), (3, 'Venta')");
        // Entered and left: the animals of the reports.
        c->ejecutar("CREATE VIEW vw_InformePorTiempo AS SELECT IDAnimal, FechaIngresoGranja AS FechaEntrada, "
                    "Fechadesalida AS FechaSalida FROM Animales");
        c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, FechaIngresoGranja, Fechadesalida) VALUES "
                    "(1, 'Verraco A', 0, '2023-01-01 00:00:00', NULL), "
                    "(2, 'Verraco B', 0, '2023-01-01 00:00:00', '2024-03-31 00:00:00'), "
                    "(3, 'Cerda C', -1, '2023-01-01 00:00:00', '2024-04-01 00:00:00'), "
                    "(4, 'Cerda D', -1, '2024-08-01 00:00:00', NULL), "
                    "(5, 'Cerda E', -1, '2024-07-31 00:00:00', NULL)");
        c->ejecutar("UPDATE Animales SET Familia = 'Sur' WHERE IDAnimal IN (3, 4)");
        TablaFiltro::Agregar("Poblacion", "Grupo", "de un informe anterior", 1);
        // Four monthly periods ending on 31 July 2024.
        gFechaFinalPeriodo = Fecha::crear(2024, 7, 31);
        gNumeroPeriodos = 4;
        gPeriodicidad = 1;
        gUnidadPeriodo = "m";
    }
    static QStringList lista(const VentanaFiltroInformes& f) { return entradasLista(*f.lstIncluir); }
    static void marcar(VentanaFiltroInformes& f, const QString& texto, bool marca)
    {
        EXPECT_TRUE(marcarEntrada(*f.lstIncluir, texto, marca)) << texto.toStdString();
    }
    static QStringList pestanas(const VentanaFiltroInformes& f) { return pestanasDe(*f.tabCualitativos); }
    static QStringList filtro() { return filasFiltro(); }
};

} // namespace

TEST_F(FiltroInformesTest, ElFiltroDeInformesAbreEnLosGruposYEscribeCadaMarca)
{
    frmFiltroInformes f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Filtro Informes");
    EXPECT_TRUE(filtro().isEmpty()) << "each use starts without criteria";
    EXPECT_EQ(f.tabSubSistema->SelectedKey(), "Poblacion");
    EXPECT_EQ(pestanas(f), (QStringList{"Grupo=Grupo", "Identificación=Identificación", "Sexo=Sexo", "Toro Padre=Semental",
                                        "Vaca Madre=Cerda", "Familia=Familia"}));
    EXPECT_EQ(lista(f), (QStringList{"[x] (Todos)", "[ ] Engorde", "[ ] Recría", "[ ] Venta"}));
    EXPECT_TRUE(disenoCorrecto(&f));
    MostrarYCapturar(f, "frmFiltroInformes");

    marcar(f, "Engorde", true);
    marcar(f, "Venta", true);
    EXPECT_EQ(filtro(), (QStringList{"Poblacion|Grupo|1|Engorde", "Poblacion|Grupo|1|Venta"}));
    EXPECT_EQ(lista(f).first(), "[ ] (Todos)");
    marcar(f, "Engorde", false);
    marcar(f, "Venta", false);
    EXPECT_TRUE(filtro().isEmpty());
    EXPECT_EQ(lista(f).first(), "[x] (Todos)");

    // Back to the groups after another subsystem: the ticks come from `Filtro`.
    marcar(f, "Recría", true);
    f.tabSubSistema->setSelectedKey("Praderas");
    EXPECT_EQ(pestanas(f), (QStringList{"Pradera=Pradera"}));
    f.tabSubSistema->setSelectedKey("Poblacion");
    EXPECT_EQ(lista(f), (QStringList{"[ ] (Todos)", "[ ] Engorde", "[x] Recría", "[ ] Venta"}));

    f.tabCualitativos->setSelectedKey("Sexo");
    EXPECT_EQ(lista(f), (QStringList{"[x] (Ambos)", "[ ] Hembras", "[ ] Machos"}));
    marcar(f, "Hembras", true);
    f.tabCualitativos->setSelectedKey("Vaca Madre");
    EXPECT_EQ(lista(f), (QStringList{"[x] (Todas)", "[ ] Cerda C", "[ ] Cerda D", "[ ] Cerda E"}));
    f.tabCualitativos->setSelectedKey("Toro Padre");
    EXPECT_EQ(lista(f), (QStringList{"[x] (Todos)", "[ ] Verraco A", "[ ] Verraco B"}));
    f.tabCualitativos->setSelectedKey("Familia");
    EXPECT_EQ(lista(f), (QStringList{"[x] (Todos)", "[ ] Sur"}));
    // Present at some time of the four months up to 31 July: not the one that left on 31 March,
    // nor the one that came on 1 August.
    f.tabCualitativos->setSelectedKey("Identificación");
    EXPECT_EQ(lista(f), (QStringList{"[x] (Todos)", "[ ] Cerda C", "[ ] Cerda E", "[ ] Verraco A"}));

    f.cmdTerminar->click();
    EXPECT_TRUE(f.bInformes);
    EXPECT_EQ(filtro(), (QStringList{"Poblacion|Grupo|1|Recría", "Poblacion|Sexo|1|Hembras"})) << "no parity row";
}

TEST_F(FiltroInformesTest, ElNumeroDePartoEsUnaIgualdadOUnRangoQueSeGuardaAlAceptar)
{
    frmFiltroInformes f;
    f.show();
    f.tabSubSistema->setSelectedKey("Reproduccion");
    EXPECT_EQ(pestanas(f), (QStringList{"Número de Parto=Número de Parto"}));
    EXPECT_EQ(f.listaOParto->currentWidget(), f.PicReproduccion);
    EXPECT_EQ(f.lstIncluir->ListCount(), 0);
    EXPECT_TRUE(disenoCorrecto(&f));
    MostrarYCapturar(f, "frmFiltroInformes_parto");

    QTest::keyClicks(f.txtNumeroParto(0), "2");
    QTest::keyClicks(f.txtNumeroParto(2), "3");
    EXPECT_EQ(f.txtNumeroParto(0)->text(), "");
    QTest::keyClicks(f.txtNumeroParto(0), "1");
    QTest::keyClicks(f.txtNumeroParto(1), "5");
    EXPECT_EQ(f.txtNumeroParto(2)->text(), "");
    // Text that is not a number stays as typed and changes nothing else.
    QTest::keyClicks(f.txtNumeroParto(1), "x");
    EXPECT_EQ(f.txtNumeroParto(1)->text(), "5x");
    f.txtNumeroParto(1)->setText("5");
    // The boxes keep their texts across the tabs.
    f.tabSubSistema->setSelectedKey("Poblacion");
    f.tabSubSistema->setSelectedKey("Reproduccion");
    EXPECT_EQ(f.txtNumeroParto(0)->text(), "1");
    EXPECT_TRUE(filtro().isEmpty()) << "written only on acceptance";
    f.cmdTerminar->click();
    EXPECT_EQ(filtro(), (QStringList{"Poblacion|NumeroParto|2|>1", "Poblacion|NumeroParto|2|<5"}));
}

TEST_F(FiltroInformesTest, CancelarEscapeYLaCruzRespondenNoYDejanLasMarcas)
{
    int caso = 0;
    for (auto salir : std::vector<std::function<void(VentanaFiltroInformes&)>>{
             [](VentanaFiltroInformes& v) { v.cmdCancel->click(); },
             [](VentanaFiltroInformes& v) { QTest::keyClick(&v, Qt::Key_Escape); },
             [](VentanaFiltroInformes& v) { v.close(); },
         }) {
        SCOPED_TRACE(caso++);
        frmFiltroInformes f;
        f.bInformes = true;
        f.show();
        marcar(f, "Venta", true);
        f.tabSubSistema->setSelectedKey("Reproduccion");
        f.txtNumeroParto(2)->setText("2");
        salir(f);
        EXPECT_FALSE(f.bInformes);
        EXPECT_EQ(filtro(), (QStringList{"Poblacion|Grupo|1|Venta"})) << "the ticks stay, the parity does not";
    }
}

TEST_F(FiltroInformesTest, ElFiltroDeSementalesAbreEnLosSementalesSinFamilia)
{
    frmFiltroToro f;
    f.show();
    EXPECT_EQ(f.objectName(), "frmFiltroToro");
    EXPECT_EQ(f.windowTitle(), "Filtro Informes");
    EXPECT_TRUE(filtro().isEmpty());
    EXPECT_EQ(pestanas(f), (QStringList{"Toro Padre=Semental Padre", "Grupo=Grupo", "Identificación=Identificación",
                                        "Sexo=Sexo", "Vaca Madre=Cerda Madre"}));
    EXPECT_EQ(lista(f), (QStringList{"[x] (Todos)", "[ ] Verraco A", "[ ] Verraco B"})) << "every male, present or not";
    marcar(f, "Verraco A", true);
    marcar(f, "Verraco B", true);
    EXPECT_EQ(filtro(), (QStringList{"Poblacion|Toro Padre|1|Verraco A", "Poblacion|Toro Padre|1|Verraco B"}));
    EXPECT_TRUE(disenoCorrecto(&f));
    MostrarYCapturar(f, "frmFiltroToro");
    f.cmdTerminar->click();
    EXPECT_TRUE(f.bInformes);
}

TEST_F(FiltroInformesTest, LosParametrosDelSementalProponenCuatroIntervalosYSiempreAplicanElFiltro)
{
    for (const char* n : {"Landrace", "Duroc", "Pietrain", "Hampshire", "Large White"})
        conexion()->ejecutar("INSERT INTO Razas (Nombre, NombreCorto) VALUES (?, ?)", {n, QString(n).left(2)});
    const auto id = [&](const char* n) {
        return conexion()->valorEscalar("SELECT IDRaza FROM Razas WHERE Nombre = ?", {n}).toInt32();
    };
    gAplicarFiltro = false;
    FrmToro f;
    f.setWindowTitle("Datos Semental Padre Reproducción");
    f.show();
    auto* lista = f.findChild<controls::ListBox*>("lstRazaSec");
    auto* combo = f.findChild<QComboBox*>("cboRazaPrincipal");
    auto* intervalos = f.findChild<QLineEdit*>("txtNumCol");
    EXPECT_TRUE(f.findChild<QCheckBox*>("chkFiltro")->isHidden());
    EXPECT_EQ(intervalos->text(), "4");
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(f.findChild<controls::DatePicker*>("DPProyeccion")->date(), Fecha::hoy().date());
    EXPECT_EQ(f.findChild<controls::DatePicker*>("DPInicial")->date(), Fecha::hoy().date().addDays(-365));
    EXPECT_TRUE(lista->casillas());
    EXPECT_EQ(lista->List(0), conexion()->valorEscalar("SELECT Nombre FROM Razas ORDER BY rowid LIMIT 1").toString())
        << "the breeds in the catalogue's order";

    // A fourth tick is refused with the message; the three earlier ones stay.
    const auto tick = [&](const char* n) { lista->findItems(n, Qt::MatchExactly).front()->setCheckState(Qt::Checked); };
    tick("Duroc");
    tick("Pietrain");
    tick("Hampshire");
    tick("Large White");
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto, "No puede seleccionar más de tres razas en ésta lista.");
    EXPECT_EQ(Guion::preguntas()[0].titulo, "Aviso Hatoris");
    EXPECT_EQ(lista->SelCount(), 3);
    EXPECT_FALSE(lista->Selected(lista->row(lista->findItems("Large White", Qt::MatchExactly).front())));
    lista->findItems("Hampshire", Qt::MatchExactly).front()->setCheckState(Qt::Unchecked);

    combo->setCurrentIndex(combo->findText("Landrace"));
    intervalos->setText("10.5");
    EXPECT_TRUE(disenoCorrecto(&f));
    MostrarYCapturar(f, "FrmToro");
    f.findChild<QPushButton*>("cmdAceptar")->click();
    EXPECT_TRUE(f.bResponse);
    EXPECT_TRUE(gAplicarFiltro) << "the sire criteria always follow";
    EXPECT_EQ(gNumeroPeriodos, 10) << "a half goes to the even neighbour";
    EXPECT_EQ(gIDRazaSeleccionada, id("Landrace"));
    EXPECT_EQ(gListaToros, QStringLiteral(", %1, %2").arg(id("Duroc")).arg(id("Pietrain")));
    EXPECT_EQ(gCondicionRazaAdicional, " AND " + SeleccionRazaInforme::CondicionRaza(id("Duroc")) + " AND "
                                           + SeleccionRazaInforme::CondicionRaza(id("Pietrain")));
    EXPECT_EQ(gUnidadPeriodo, "m");
    EXPECT_EQ(gPeriodicidad, 1);

    // Cancel and the close box leave everything as it was.
    gNumeroPeriodos = 7;
    FrmToro g;
    g.show();
    g.findChild<QLineEdit*>("txtNumCol")->setText("10.6");
    g.close();
    EXPECT_FALSE(g.bResponse);
    EXPECT_EQ(gNumeroPeriodos, 7);
}
