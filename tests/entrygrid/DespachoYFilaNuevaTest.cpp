// The window's tab dispatch (a held controller, the milk-sales bar, an animal record just saved,
// keys without a layout), the defaults of a new row (the sticky date, the visit, the milk sale,
// the farrowing after the animal window saved a sow) and the grid's own events (double click on
// a sale, silent data errors, the sow's open litter in a cross-fostering row).
#include "FincaGrilla.h"
#include "RevisionDiseno.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/ReglasResena.h"
#include "animals/frmAnimal.h"
#include "data/basDatosListas.h"
#include "entrygrid/ReglasGrilla.h"
#include "entrygrid/VariablesGrilla.h"
#include "farm/VentanasVecinas.h"
#include "lots/IGrid.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/core/Fecha.h"
#include "platform/core/Twips.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using dialogs::Guion;

namespace {

class Despacho : public FincaGrilla {
protected:
    void TearDown() override
    {
        gRegistroGrabado = false;
        gComboSeleccionado = false;
        FincaGrilla::TearDown();
    }
    const QDate D = haceDias(10);
    const QDate hoy = QDate::currentDate();

    QDate fechaCelda() { return ReglasGrilla::dia(grilla().Columns(0).Value()); }
    // Gives up the new row being begun.
    void abandonar()
    {
        grilla().cancelarEdicion();
        grilla().cancelarEdicion();
    }
    // The seven controls of the milk-sales bar that are shown.
    QStringList barraVisible()
    {
        QStringList nombres;
        for (QWidget* w : std::initializer_list<QWidget*>{ventana().cboOrdenar, ventana().cboMes, ventana().cboAnno, ventana().Label1,
                                                           ventana().cboOtro, ventana().rdoAdicionar, ventana().rdoConsultar})
            if (w->isVisibleTo(&ventana()))
                nombres << w->objectName();
        return nombres;
    }
};

TEST_F(Despacho, LaBarraDeVentasDeLecheSoloEnSuPestana)
{
    frmDatos& f = abrir("Mercado", "Comercio Leche");
    f.show();
    // First visit: add mode, the filters hidden, the tab strip lowered under the bar.
    EXPECT_TRUE(f.rdoAdicionar->isChecked());
    EXPECT_FALSE(f.rdoConsultar->isChecked());
    EXPECT_EQ(barraVisible(), QStringList({"cboOrdenar", "Label1", "rdoAdicionar", "rdoConsultar"}));
    EXPECT_EQ(f.tabDatos->y(), twips::aPixeles(460));
    EXPECT_GE(f.grdDatos->y(), f.tabDatos->geometry().bottom());
    for (QWidget* w : std::initializer_list<QWidget*>{f.cboOrdenar, f.rdoAdicionar, f.cboOtro})
        EXPECT_LE(w->geometry().bottom(), f.tabDatos->y()) << w->objectName().toStdString();
    EXPECT_EQ(grilla().RecordCount(), 0) << "add mode lists no sale";

    // Consult mode shows all seven and lists the stored sales.
    ejecutar("INSERT INTO Mercado (IDComprador, Fecha, Numero, LitrosLeche) VALUES (0, ?, 'F-1', 100)", {Fecha::crear(D)});
    f.rdoConsultar->click();
    EXPECT_EQ(barraVisible().size(), 7);
    EXPECT_EQ(grilla().RecordCount(), 1);

    // Any other tab hides the bar and raises the tab strip.
    f.tabDatos->TabsAdd("Calores", "Calores y servicios");
    f.tabDatos->setSelectedIndex(1);
    EXPECT_TRUE(barraVisible().isEmpty());
    EXPECT_EQ(f.tabDatos->y(), twips::aPixeles(20));
    EXPECT_TRUE(disenoCorrecto(&f));
}

TEST_F(Despacho, ClavesSinDisposicionDejanLaRejillaVacia)
{
    for (const char* clave : {"mercado", "Curativa", "Valorizacion"}) {
        SCOPED_TRACE(clave);
        abrir(clave);
        EXPECT_EQ(grilla().ColumnsCount(), 0);
        EXPECT_TRUE(barraVisible().isEmpty());
    }
    // "Partos" and "PartosCamada" are the same grid.
    abrir("Partos");
    const int columnas = grilla().ColumnsCount();
    EXPECT_EQ(grilla().Columns(1).Caption(), "ID Madre");
    abrir("PartosCamada");
    EXPECT_EQ(grilla().ColumnsCount(), columnas);
}

TEST_F(Despacho, UnControladorRetenidoSirveCualquierPestanaHastaQueOtroAbridorLoSuelte)
{
    auto controlador = std::make_shared<ControladorPrueba>();
    frmDatos& f = abrir("Curativa");
    f.abrirPestana("Curativa", "Curativa", controlador);
    const auto vistas = controlador->contextos.size();
    f.tabDatos->TabsAdd("Calores", "Calores y servicios");
    f.tabDatos->setSelectedIndex(1);
    EXPECT_EQ(controlador->contextos.size(), vistas + 1) << "handed the window again";
    EXPECT_EQ(grilla().ColumnsCount(), 0) << "the heats layout is not run";
    // A new row while the controller serves the grid receives nothing from the window.
    grilla().setDataSource(gConexionADO->abrirRecordset("SELECT Fecha, IDAnimal FROM Secado"));
    grilla().setAllowAddNew(true);
    filaNueva();
    ASSERT_TRUE(grilla().editarCelda(1));
    EXPECT_TRUE(grilla().Columns(0).Value().sinValor());
    abandonar();

    // An opener without a controller takes the held one off the window.
    f.abrirPestana("Calores", "Calores y servicios");
    EXPECT_EQ(f.estado().oGrid, nullptr);
    EXPECT_EQ(grilla().Columns(1).Caption(), "ID Hembra");
}

TEST_F(Despacho, TrasLaPestanaDeUsuariosPerderElFocoYaNoRecarga)
{
    frmDatos& f = abrir("Calores");
    f.show();
    QApplication::processEvents();
    // Leaving the grid lays the tab out again: a column taken away comes back.
    auto perderFoco = [&] {
        f.cmdCancel->setFocus();
        emit f.grdDatos->LostFocus();
        QApplication::processEvents();
    };
    grilla().ColumnsRemove(5);
    perderFoco();
    EXPECT_EQ(grilla().ColumnsCount(), 6);
    // Once the users' tab was shown, never again in this window.
    f.tabDatos->TabsAdd("Usuarios", "Usuarios Kárdex");
    f.tabDatos->setSelectedIndex(1);
    f.tabDatos->setSelectedIndex(0);
    ASSERT_EQ(grilla().ColumnsCount(), 6);
    grilla().ColumnsRemove(5);
    perderFoco();
    EXPECT_EQ(grilla().ColumnsCount(), 5);
}

TEST_F(Despacho, UnRegistroDeAnimalRecienGrabadoPideLaRejillaDePartos)
{
    abrir("Calores");
    gRegistroGrabado = true;
    gComboSeleccionado = true;
    ventana().tabDatos_Click();
    EXPECT_EQ(grilla().Columns(1).Caption(), "ID Madre") << "the farrowing grid, whatever the tab";
    EXPECT_EQ(ventana().clave(), "Calores");
    EXPECT_TRUE(gComboSeleccionado) << "the pick flag is left as it is";
    gRegistroGrabado = false;
    ventana().tabDatos_Click();
    EXPECT_NE(grilla().Columns(1).Caption(), "ID Madre");
    EXPECT_FALSE(gComboSeleccionado);
}

TEST_F(Despacho, LaFechaFijaDeLasFilasNuevas)
{
    pajilla("Pajilla Duroc");
    hembra("Luna");
    abrir("Calores");
    // The first new row, begun in the female's column, takes today.
    ASSERT_TRUE(grilla().editarCelda(1));
    EXPECT_EQ(fechaCelda(), hoy);
    abandonar();
    // A row dated D is accepted.
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Luna"));
    ASSERT_TRUE(elegir(2, "Pajilla Duroc"));
    ASSERT_TRUE(salirDeFila());
    const struct {
        const char* caso;
        int col;
        int tecla;
        QDate esperada;
    } casos[] = {
        {"empezada en otra columna", 2, 0, D},
        {"empezada tecleando en la fecha", 0, '1', QDate()},
        {"empezada con la barra espaciadora", 0, 32, D},
        {"otra vez con la barra espaciadora", 0, 32, D},
        {"empezada sin tecla en la fecha", 0, 0, QDate()},
        {"y de nuevo en otra columna", 3, 'a', D},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        filaNueva();
        ASSERT_TRUE(grilla().editarCelda(c.col, c.tecla));
        EXPECT_EQ(fechaCelda(), c.esperada);
        abandonar();
    }
    // The kinds whose first column is no date get nothing there.
    macho("Capón", QDate(2024, 1, 1), false);
    abrir("Castraciones");
    filaNueva();
    ASSERT_TRUE(grilla().editarCelda(2));
    EXPECT_TRUE(grilla().Columns(0).Value().sinValor());
}

TEST_F(Despacho, VisitaYVentaDeLecheNuevas)
{
    abrir("Visitas");
    ASSERT_TRUE(grilla().editarCelda(0, '1'));
    EXPECT_TRUE(grilla().Columns(1).Value().sinValor()) << "begun in the technician's column: nothing";
    abandonar();
    ASSERT_TRUE(grilla().editarCelda(2));
    EXPECT_EQ(grilla().Columns(0).Value().toLong(), 0) << "no visit checked yet: 0 and 0";
    EXPECT_EQ(grilla().Columns(1).Value().toLong(), 0);
    abandonar();

    abrir("Mercado");
    ASSERT_TRUE(grilla().editarCelda(3));
    for (int col = 0; col <= 30; ++col) {
        SCOPED_TRACE(col);
        if (col <= 5)
            EXPECT_TRUE(grilla().Columns(col).Value().sinValor());
        else
            EXPECT_EQ(grilla().Columns(col).Value().toDouble(), 0.0);
    }
}

TEST_F(Despacho, ElPartoDeLaCerdaRecienGrabadaEnLaFichaDeAnimal)
{
    const int luna = hembra("Luna");
    parto(luna, 1, QDate(2024, 1, 10));
    parto(luna, 2, QDate(2024, 7, 10));
    abrir("PartosCamada");
    std::unique_ptr<frmAnimal> ficha(frmAnimal::AbrirFichaPorID(luna));
    auto* esperada = ficha->findChild<QLineEdit*>("txtFechaEsperada");
    ASSERT_TRUE(esperada);
    esperada->clear();
    // The animal window has just saved her.
    gRegistroGrabado = true;
    gNumeroPartoNuevo = 0;
    ventana().tabDatos_Click();
    filaNueva();
    ASSERT_TRUE(grilla().editarCelda(0, '5'));
    EXPECT_EQ(fechaCelda(), hoy) << "no expected farrowing: today, whatever key began the row";
    EXPECT_EQ(gNumeroPartoNuevo, 3) << "her highest parity plus one";
    EXPECT_TRUE(lista(1).contains("Luna"));
    abandonar();

    esperada->setText(ReglasResena::TextoFecha(QDate(2025, 3, 15)));
    filaNueva();
    ASSERT_TRUE(grilla().editarCelda(4));
    EXPECT_EQ(fechaCelda(), QDate(2025, 3, 15));
    abandonar();

    // Without any farrowing row the parity is left as it was.
    ejecutar("DELETE FROM Partos WHERE IDAnimal = ?", {luna});
    gNumeroPartoNuevo = 7;
    filaNueva();
    ASSERT_TRUE(grilla().editarCelda(4));
    EXPECT_EQ(gNumeroPartoNuevo, 7);
    abandonar();
}

TEST_F(Despacho, DobleClicEnUnaVentaLaAbre)
{
    QList<QVariantMap> abiertas;
    VentanasVecinas::registrar("frmMercadoLeche", [&](const QVariantMap& a) { abiertas << a; });
    ejecutar("INSERT INTO Mercado (IDComprador, Fecha, Numero) VALUES (0, ?, 'F-7')", {Fecha::crear(D)});
    const int id = valor("SELECT IDMercado FROM Mercado").toInt32();
    frmDatos& f = abrir("Mercado");
    // The add-new line: the window opens without a sale.
    emit grilla().DblClick();
    ASSERT_EQ(abiertas.size(), 1);
    EXPECT_FALSE(abiertas[0].contains("IDMercado"));
    f.rdoConsultar->click();
    grilla().setRow(0);
    emit grilla().DblClick();
    ASSERT_EQ(abiertas.size(), 2);
    EXPECT_EQ(abiertas[1].value("IDMercado").toInt(), id);
    // Any other tab: nothing.
    abrir("Calores");
    emit grilla().DblClick();
    EXPECT_EQ(abiertas.size(), 2);
    VentanasVecinas::registrar("frmMercadoLeche", nullptr);
}

TEST_F(Despacho, LosErroresDeLaRejillaNoSeMuestran)
{
    abrir("Leche");
    int respuesta = 1;
    emit grilla().Error(grid::ErrorGrid::ValorNoValido, respuesta);
    EXPECT_EQ(respuesta, 0);
    // A row the farm file refuses: no message of the grid's own.
    abrir("Usuarios");
    ejecutar("DROP TABLE Usuario");
    filaNueva();
    ASSERT_TRUE(escribir(1, "ana"));
    EXPECT_FALSE(salirDeFila());
    EXPECT_TRUE(preguntas().isEmpty());
}

TEST_F(Despacho, LaCamadaAbiertaDeLaCerdaEnUnAtete)
{
    const int luna = hembra("Luna");
    camada(luna, D.addDays(-30));
    const int segunda = camada(luna, D.addDays(-20));
    camada(luna, D) /* the row's own day: not before it */;
    const int bea = hembra("Bea");
    const int destetada = camada(bea, D.addDays(-40));
    ejecutar("INSERT INTO DesteteCamada (IDAnimal, IDCamada, FechaDestete, NumeroLechonesDestetos) VALUES (?, ?, ?, 9)",
             {bea, destetada, Fecha::crear(D.addDays(-5))});
    abrir("Atetes");
    ASSERT_TRUE(escribir(0, D));
    ASSERT_TRUE(elegir(1, "Luna"));
    EXPECT_EQ(grilla().Columns(2).Value().toLong(), segunda) << "the highest open litter before the day";
    EXPECT_TRUE(grilla().Columns(2).Locked());
    // A sow whose litters are all weaned: the column is emptied and opened to typing.
    EXPECT_FALSE(elegir(1, "Bea"));
    EXPECT_EQ(preguntas(), QStringList({"La cerda no tiene una camada activa."}));
    EXPECT_TRUE(grilla().Columns(2).Value().sinValor());
    EXPECT_FALSE(grilla().Columns(2).Locked());
}

} // namespace
