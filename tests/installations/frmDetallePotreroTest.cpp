// The installation record card driven headless: opening new and existing installations, the
// type rules that chain the parent lists, saving with its refusals, the review fields, the
// animals present at a date, and the labour and forage-yield grids checked cell by cell and row
// by row, with the supplies exit of each stored labour.
#include "InstalacionesPrueba.h"
#include "RevisionDiseno.h"

#include "data/CParametrosVarios.h"
#include "installations/CabeceraPotrero.h"
#include "installations/EstadoInstalaciones.h"
#include "installations/RegistroInstalaciones.h"
#include "installations/SalidaKardexLabor.h"
#include "installations/frmDetallePotrero.h"
#include "installations/frmPotreros.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TabStrip.h"
#include "platform/controls/TreeView.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using dialogs::Guion;

namespace {

struct Salida {
    int elemento;
    QString fecha;
    int motivo;
    double cantidad;
    int cuenta;
    QString usuario;
};

class frmDetallePotreroTest : public InstalacionesPrueba {
protected:
    void SetUp() override
    {
        InstalacionesPrueba::SetUp();
        instalaciones::registrarFabricas();
        conexion()->ejecutar("INSERT INTO ListaLabores (IDLabor, Descripcion) VALUES (1, 'Limpieza'), (2, 'Desinfección')");
        conexion()->ejecutar("INSERT INTO ListaElementos (IDElemento, Descripcion) VALUES (7, 'Cal'), (8, 'Yodo')");
        conexion()->ejecutar("INSERT INTO ListaCuentasKardex (IDListaCuentasKardex, Descripcion) VALUES (3, 'Mantenimiento')");
        conexion()->ejecutar("INSERT INTO TolvaneDispositivo (IDTolvaneDispositivo, Imei, TipoDispositivo) VALUES (4, '3569', 6)");
        SalidaKardexLabor::registrar([this](int32_t e, const QString& f, int32_t m, double c, int32_t k, int32_t, const QString& u,
                                            QString& error) {
            salidas.push_back({e, f, m, c, k, u});
            error = errorSalida;
            return errorSalida.isEmpty();
        });
    }
    void TearDown() override
    {
        SalidaKardexLabor::registrar({});
        gIDPotreroActual = 0;
        gDatosModificados = false;
        InstalacionesPrueba::TearDown();
    }

    // Opens the card on an installation (0: a new one) as the tree's menu does.
    void abrir(frmDetallePotrero& f, int id, const QString& nombre = QString())
    {
        gIDPotreroActual = id;
        f.IDPotreroActual = id;
        if (id)
            f.txtPotrero->setText(nombre);
        f.show();
        QApplication::processEvents();
    }
    static QStringList textos(const controls::ComboBox& c)
    {
        QStringList r;
        for (int i = 0; i < c.ListCount(); ++i)
            r << c.List(i);
        return r;
    }
    static QStringList pestanas(const frmDetallePotrero& f)
    {
        QStringList r;
        for (int i = 0; i < f.tabPotrero->TabsCount(); ++i)
            r << f.tabPotrero->tabText(i);
        return r;
    }
    // The user's pick of an entry of a list.
    static void elegir(controls::ComboBox& c, const QString& texto)
    {
        c.setCurrentIndex(c.findText(texto));
        emit c.activated(c.currentIndex());
    }
    Variant campo(const QString& columna, int id)
    {
        return conexion()->valorEscalar("SELECT " + columna + " FROM Potreros WHERE IDPotrero = ?", {id});
    }
    // Types into a cell of the grid's current row; false when the cell was refused.
    static bool escribir(grid::DataGrid& g, int col, const QString& texto)
    {
        return g.editarCelda(col) && g.terminarCelda(Variant(texto));
    }
    static bool elegirEnLista(grid::DataGrid& g, int col, const QString& texto)
    {
        if (!g.editarCelda(col))
            return false;
        g.seleccionarEnLista();
        return g.terminarCelda(Variant(texto));
    }
    // A new row at the grid's add-new line.
    static void filaNueva(grid::DataGrid& g) { g.setRow(g.RecordCount()); }
    // The labour grid of Galpón A, on a new row.
    grid::DataGrid& laboresDelGalpon(frmDetallePotrero& f)
    {
        abrir(f, galponA, "Galpón A");
        f.tabPotrero->setSelectedKey("Labores");
        filaNueva(*f.grdPotreros);
        return *f.grdPotreros;
    }

    std::vector<Salida> salidas;
    QString errorSalida;
};

const QString Tipo = "Debe seleccionar un tipo de instalación";
const QString Galpon = "Debe seleccionar un galpón";
const QString Corral = "Debe seleccionar un corral";
const QString Hecho = "Creación o modificación realizada.";

} // namespace

TEST_F(frmDetallePotreroTest, UnaFichaNuevaOfreceLosTiposSinGranjaYSoloLaResena)
{
    frmDetallePotrero f;
    abrir(f, 0);
    EXPECT_EQ(f.windowTitle(), "Detalle Instalación");
    EXPECT_EQ(textos(*f.cboTipoInstalacion), (QStringList{"Galpón", "Corral", "Jaula"}));
    EXPECT_EQ(f.cboTipoInstalacion->ListIndex(), -1);
    for (QWidget* w : {static_cast<QWidget*>(f.cboGalpon), static_cast<QWidget*>(f.cboCorral),
                       static_cast<QWidget*>(f.lblGalpon), static_cast<QWidget*>(f.lblCorral)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(f.cboGalpon->ListCount(), 0);
    EXPECT_EQ(pestanas(f), QStringList{"Reseña"});
    EXPECT_FALSE(f.cmdApply->isEnabled());
    EXPECT_FALSE(gDatosModificados);
    EXPECT_EQ(f.lblNombreInstalacion->text(), "Nombre:");
    EXPECT_EQ(textos(*f.cboSensorITH), (QStringList{"", "3569"}));
    // Typing a name arms the save.
    f.txtPotrero->setText("Galpón C");
    EXPECT_TRUE(f.cmdApply->isEnabled());
    EXPECT_TRUE(gDatosModificados);
}

TEST_F(frmDetallePotreroTest, LasReglasDelTipoEncadenanLasListasDePadres)
{
    const int viejo = potrero("Galpón viejo", 2, porvenir, false);
    potrero("Corral 4", 3, galponA);
    frmDetallePotrero f;
    abrir(f, 0);
    const struct {
        const char* tipo;
        const char* titulo;
        bool galpon;
        bool corral;
    } casos[] = {
        {"Galpón", "Nombre galpón:", false, false},
        {"Corral", "Nombre corral:", true, false},
        {"Jaula", "Nombre jaula:", true, true},
    };
    for (const auto& c : casos) {
        elegir(*f.cboTipoInstalacion, c.tipo);
        f.cboTipoInstalacion_LostFocus();
        EXPECT_EQ(f.lblNombreInstalacion->text(), c.titulo);
        EXPECT_EQ(f.cboGalpon->isEnabled(), c.galpon) << c.tipo;
        EXPECT_EQ(f.lblGalpon->isEnabled(), c.galpon) << c.tipo;
        EXPECT_EQ(f.cboCorral->isEnabled(), c.corral) << c.tipo;
        EXPECT_EQ(f.lblCorral->isEnabled(), c.corral) << c.tipo;
        // Every shed, an inactive one too, with none chosen; no pen.
        EXPECT_EQ(textos(*f.cboGalpon), (QStringList{"Galpón A", "Galpón B", "Galpón viejo"}));
        EXPECT_EQ(f.cboGalpon->ListIndex(), -1);
        EXPECT_EQ(f.cboCorral->ListCount(), 0);
    }
    // Leaving the shed list with a shed chosen fills the pens of that shed.
    elegir(*f.cboGalpon, "Galpón A");
    f.cboGalpon_LostFocus();
    EXPECT_EQ(textos(*f.cboCorral), (QStringList{"Corral 1", "Corral 4"}));
    // Typed text chooses nothing: leaving the type list then changes nothing.
    f.cboTipoInstalacion->setEditText("Establo");
    f.cboTipoInstalacion_LostFocus();
    EXPECT_EQ(f.lblNombreInstalacion->text(), "Nombre jaula:");
    EXPECT_EQ(f.cboCorral->ListCount(), 2);
    Q_UNUSED(viejo);
}

TEST_F(frmDetallePotreroTest, UnaInstalacionExistenteMuestraSuTipoYSusPadres)
{
    {
        frmDetallePotrero f;
        abrir(f, corral1, "Corral 1");
        EXPECT_EQ(f.cboTipoInstalacion->currentText(), "Corral");
        EXPECT_TRUE(f.cboGalpon->isEnabled());
        EXPECT_EQ(f.cboGalpon->currentText(), "Galpón A");
        EXPECT_FALSE(f.cboCorral->isEnabled());
        EXPECT_EQ(f.cboCorral->ListCount(), 0);
        EXPECT_EQ(f.lblNombreInstalacion->text(), "Nombre:");
        EXPECT_EQ(pestanas(f), (QStringList{"Reseña", "Labores"}));
        EXPECT_FALSE(f.cmdApply->isEnabled());
    }
    {
        frmDetallePotrero f;
        abrir(f, jaula3, "Jaula 3");
        EXPECT_EQ(f.cboTipoInstalacion->currentText(), "Jaula");
        EXPECT_EQ(f.cboGalpon->currentText(), "Galpón A");
        EXPECT_EQ(textos(*f.cboCorral), QStringList{"Corral 1"});
        EXPECT_EQ(f.cboCorral->currentText(), "Corral 1");
        EXPECT_TRUE(f.cboCorral->isEnabled());
        EXPECT_TRUE(f.lblCorral->isEnabled());
    }
    {
        frmDetallePotrero f;
        abrir(f, porvenir, "El Porvenir");
        EXPECT_FALSE(f.cboTipoInstalacion->isVisible());
        EXPECT_TRUE(f.txtTipoInstalacion->isVisible());
        EXPECT_EQ(f.txtTipoInstalacion->text(), "Todos los lotes");
        EXPECT_FALSE(f.cboGalpon->isEnabled());
        f.reject();
        EXPECT_EQ(f.txtTipoInstalacion->text(), "") << "emptied when the card unloads";
        EXPECT_EQ(f.IDPotreroActual, 0);
    }
}

TEST_F(frmDetallePotreroTest, GrabarUnGalponNuevoLoCuelgaDeLaPrimeraRaizYAbreLasDemasPestanas)
{
    frmPotreros ventana;
    ventana.Form_Load();
    frmDetallePotrero f;
    f.ventanaPotreros = &ventana;
    abrir(f, 0);
    f.txtPotrero->setText("Galpón C");
    elegir(*f.cboTipoInstalacion, "Galpón");
    f.cboTipoInstalacion_LostFocus();
    elegir(*f.cboSensorITH, "3569");
    f.txtArea->setText("7.25 m2");
    f.txtTipoPiso->setText("Cemento");
    f.cmdApply_Click();
    EXPECT_EQ(mensajes(), QStringList{Hecho});
    const int nuevo = filas("SELECT max(IDPotrero) FROM Potreros");
    EXPECT_EQ(gIDPotreroActual, nuevo);
    EXPECT_EQ(campo("IDPotreroPadre", nuevo).toLong(), porvenir);
    EXPECT_EQ(campo("TipoInstalacion", nuevo).toLong(), 2);
    EXPECT_EQ(campo("IDNombreCompuesto", nuevo).toString(), "El Porvenir / Galpón C");
    EXPECT_EQ(campo("IDDispositivoITH", nuevo).toLong(), 4);
    EXPECT_DOUBLE_EQ(campo("Area", nuevo).toDouble(), 7.25);
    EXPECT_EQ(campo("TipoPiso", nuevo).toString(), "Cemento");
    EXPECT_FALSE(campo("GuidListaPotrero", nuevo).toString().isEmpty());
    EXPECT_EQ(pestanas(f), (QStringList{"Reseña", "Pastoreo", "Labores", "Aforos"}));
    EXPECT_FALSE(f.cmdApply->isEnabled());
    EXPECT_EQ(f.cmdCancel->text(), "Cerrar");
    EXPECT_TRUE(ventana.tvwGalpones->Nodo(QString("k%1").arg(nuevo, 3, 10, QChar('0')))) << "the window was reloaded";

    // Saved again after a change: the same row, no further tabs.
    f.txtPotrero->setText("Galpón Central");
    f.cmdApply_Click();
    EXPECT_EQ(filas("SELECT max(IDPotrero) FROM Potreros"), nuevo);
    EXPECT_EQ(campo("Nombre", nuevo).toString(), "Galpón Central");
    EXPECT_EQ(campo("IDNombreCompuesto", nuevo).toString(), "El Porvenir / Galpón Central");
    EXPECT_EQ(f.tabPotrero->TabsCount(), 4);

    // Its "Pastoreo" tab lists what stays there today: nothing yet.
    f.tabPotrero->setSelectedKey("Pastoreo");
    EXPECT_EQ(f.dtFecha->Value().toDate(), Fecha::hoy());
    EXPECT_EQ(f.lvwAnimales->Count(), 0);
    EXPECT_EQ(f.txtTotalAnimales->text(), "0");
    EXPECT_TRUE(disenoCorrecto(&f));
}

TEST_F(frmDetallePotreroTest, SinRaizActivaElGalponCuelgaDelUno)
{
    conexion()->ejecutar("UPDATE Potreros SET Activo = 0 WHERE IDPotreroPadre IS NULL");
    frmDetallePotrero f;
    abrir(f, 0);
    f.txtPotrero->setText("Galpón C");
    elegir(*f.cboTipoInstalacion, "Galpón");
    f.cboTipoInstalacion_LostFocus();
    f.cmdApply_Click();
    EXPECT_EQ(campo("IDPotreroPadre", gIDPotreroActual).toLong(), 1);
}

TEST_F(frmDetallePotreroTest, LosRechazosDeLaCabeceraNoEscribenNada)
{
    potrero("Corral 4", 3, galponA);
    const int antes = filas("SELECT count(*) FROM Potreros");
    const struct {
        const char* tipo;  // empty: none chosen
        const char* galpon;
        const char* corral;
        QString mensaje;
    } casos[] = {
        {"", "", "", Tipo},
        {"Corral", "", "", Galpon},
        {"Jaula", "Galpón A", "", Corral},
    };
    for (const auto& c : casos) {
        Guion::limpiar();
        frmDetallePotrero f;
        abrir(f, 0);
        f.txtPotrero->setText("Nueva");
        if (*c.tipo) {
            elegir(*f.cboTipoInstalacion, c.tipo);
            f.cboTipoInstalacion_LostFocus();
        }
        if (*c.galpon) {
            elegir(*f.cboGalpon, c.galpon);
            f.cboGalpon_LostFocus();
        }
        f.cmdApply_Click();
        EXPECT_EQ(mensajes(), QStringList{c.mensaje}) << c.tipo;
        EXPECT_EQ(Guion::preguntas().back().estilo, dialogs::vbOKOnly);
        EXPECT_EQ(filas("SELECT count(*) FROM Potreros"), antes);
        EXPECT_TRUE(f.cmdApply->isEnabled());
    }
    // "Aceptar" with a refusal shows it and closes the card all the same.
    Guion::limpiar();
    frmDetallePotrero f;
    abrir(f, 0);
    f.txtPotrero->setText("Nueva");
    f.cmdOK->click();
    EXPECT_EQ(mensajes(), QStringList{Tipo});
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(filas("SELECT count(*) FROM Potreros"), antes);
}

TEST_F(frmDetallePotreroTest, UnCorralPasaAJaulaBajoOtroCorralPeroNuncaBajoSiMismo)
{
    const int corral4 = potrero("Corral 4", 3, galponA);
    frmDetallePotrero f;
    abrir(f, corral1, "Corral 1");
    elegir(*f.cboTipoInstalacion, "Jaula");
    f.cboTipoInstalacion_LostFocus();
    elegir(*f.cboGalpon, "Galpón A");
    f.cboGalpon_LostFocus();
    // Under itself it would fall out of the tree with its cage.
    elegir(*f.cboCorral, "Corral 1");
    f.cmdApply_Click();
    EXPECT_EQ(mensajes(), QStringList{Corral});
    EXPECT_EQ(campo("IDPotreroPadre", corral1).toLong(), galponA);

    Guion::limpiar();
    elegir(*f.cboCorral, "Corral 4");
    f.cmdApply_Click();
    EXPECT_EQ(mensajes(), QStringList{Hecho});
    EXPECT_EQ(campo("IDPotreroPadre", corral1).toLong(), corral4);
    EXPECT_EQ(campo("TipoInstalacion", corral1).toLong(), 3) << "the type is stored only when created";
    EXPECT_EQ(campo("IDNombreCompuesto", corral1).toString(), "El Porvenir / Galpón A / Corral 4 / Corral 1");
}

TEST_F(frmDetallePotreroTest, ElArbolDeLaRaizNoCambiaSuPadreYUnCorralSinGalponSeRechaza)
{
    {
        frmDetallePotrero f;
        abrir(f, porvenir, "El Porvenir");
        f.txtPotrero->setText("La Esperanza");
        f.cmdApply_Click();
        EXPECT_EQ(campo("Nombre", porvenir).toString(), "La Esperanza");
        EXPECT_TRUE(campo("IDPotreroPadre", porvenir).esNull());
    }
    // Editing only the area stores the header again, with its checks: a pen whose shed list
    // lost its choice is refused.
    Guion::limpiar();
    frmDetallePotrero f;
    abrir(f, corral1, "Corral 1");
    f.cboTipoInstalacion_LostFocus();
    f.txtArea->setText("40");
    f.cmdApply_Click();
    EXPECT_EQ(mensajes(), QStringList{Galpon});
    EXPECT_TRUE(campo("Area", corral1).esNull());
}

TEST_F(frmDetallePotreroTest, ElAreaEsElNumeroConQueEmpiezaElTexto)
{
    const struct {
        const char* texto;
        double area;
    } casos[] = {{"12,5", 12}, {"7.25 m2", 7.25}, {"", 0}, {"metros", 0}, {" 1 2", 12}, {"-3.5x", -3.5}, {".5", 0.5}};
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(CabeceraPotreroGuardar::numeroInicial(c.texto), c.area) << c.texto;
}

TEST_F(frmDetallePotreroTest, LaResenaSeCargaDeLaFilaYVolverAEllaDescartaLoEscrito)
{
    conexion()->ejecutar("UPDATE Potreros SET Area = 120, FuentesDeAgua = 'Pozo', IDDispositivoITH = 0 WHERE IDPotrero = ?", {galponA});
    frmDetallePotrero f;
    abrir(f, galponA, "Galpón A");
    EXPECT_EQ(f.txtArea->text(), "120");
    EXPECT_EQ(f.txtFuentes->text(), "Pozo");
    EXPECT_EQ(f.txtPasto->text(), "");
    EXPECT_EQ(f.cboSensorITH->ListIndex(), 0) << "the blank item for a stored 0";
    EXPECT_FALSE(f.cmdApply->isEnabled());
    f.txtFuentes->setText("Río");
    EXPECT_TRUE(f.cmdApply->isEnabled());
    f.tabPotrero->setSelectedKey("Labores");
    f.tabPotrero->setSelectedKey("Resena");
    EXPECT_EQ(f.txtFuentes->text(), "Pozo");
    EXPECT_FALSE(f.cmdApply->isEnabled());
    EXPECT_FALSE(gDatosModificados);
}

TEST_F(frmDetallePotreroTest, ActualizarJerarquiasAvisaYNoTocaLaFicha)
{
    conexion()->ejecutar("UPDATE Potreros SET IDNombreCompuesto = 'viejo' WHERE IDPotrero = ?", {corral1});
    frmDetallePotrero f;
    abrir(f, corral1, "Corral 1");
    f.txtPotrero->setText("Otro nombre");
    f.cmdActualizarJerarquias->click();
    EXPECT_EQ(mensajes(), QStringList{"Nombres compuestos de la jerarquía guardados satisfactoriamente."});
    EXPECT_EQ(campo("IDNombreCompuesto", corral1).toString(), "El Porvenir / Galpón A / Corral 1");
    EXPECT_EQ(f.txtPotrero->text(), "Otro nombre");
}

TEST_F(frmDetallePotreroTest, LosAnimalesALaFechaSonLosDeEstanciasQueLaCubren)
{
    animal(101, "Ana");
    animal(102, "Berta");
    estancia(corral1, 101, marzo(1), marzo(10));
    estancia(corral1, 102, marzo(5));
    estancia(jaula3, 102, marzo(2), marzo(5));
    frmDetallePotrero f;
    abrir(f, corral1, "Corral 1");
    const struct {
        int dia;
        QStringList nombres;
    } casos[] = {{1, {"Ana"}}, {5, {"Ana", "Berta"}}, {9, {"Ana", "Berta"}}, {10, {"Berta"}}, {0, {}}};
    for (const auto& c : casos) {
        f.dtFecha->setValue(Variant(Fecha::crear(c.dia ? marzo(c.dia) : QDate(2024, 2, 1))));
        QStringList vistos;
        for (int i = 0; i < f.lvwAnimales->Count(); ++i)
            vistos << f.lvwAnimales->Text(i);
        EXPECT_EQ(vistos, c.nombres) << c.dia;
        EXPECT_EQ(f.txtTotalAnimales->text(), QString::number(c.nombres.size()));
    }
    f.dtFecha->setValue(Variant(Fecha::crear(marzo(5))));
    EXPECT_EQ(f.lvwAnimales->Key(0), "k0001012024-03-01");
}

TEST_F(frmDetallePotreroTest, LaRejillaDeLaboresTieneSusColumnasYListas)
{
    frmDetallePotrero f;
    abrir(f, galponA, "Galpón A");
    f.tabPotrero->setSelectedKey("Labores");
    grid::DataGrid& g = *f.grdPotreros;
    ASSERT_EQ(g.ColumnsCount(), 9);
    QStringList visibles;
    for (int i = 0; i < g.ColumnsCount(); ++i)
        if (g.Columns(i).Visible())
            visibles << g.Columns(i).Caption();
    EXPECT_EQ(visibles, (QStringList{"Fecha", "Labor", "Elemento", "Cantidad", "Valor", "Cuenta Kardex"}));
    EXPECT_EQ(g.Columns(2).ValueItems().Count(), 2);
    EXPECT_EQ(g.Columns(3).ValueItems().textoDe(Variant(8)), "Yodo");
    EXPECT_EQ(g.Columns(5).ValueItems().Count(), 5) << "the units, hidden";
    EXPECT_EQ(g.Columns(7).Width(), 1500);
    EXPECT_EQ(g.Columns(6).NumberFormat(), "Currency");
    EXPECT_TRUE(g.AllowAddNew());
    EXPECT_TRUE(disenoCorrecto(&f));
}

TEST_F(frmDetallePotreroTest, UnaLaborSeCompruebaCeldaPorCeldaYFilaPorFila)
{
    frmDetallePotrero f;
    grid::DataGrid& g = laboresDelGalpon(f);
    // A date that is none, letters for an element: refused with their messages.
    EXPECT_FALSE(escribir(g, 1, "ayer"));
    EXPECT_FALSE(escribir(g, 3, "xyz"));
    EXPECT_EQ(mensajes(), (QStringList{"No es fecha", "No es numérico"}));
    EXPECT_EQ(Guion::preguntas()[0].estilo, dialogs::vbInformation);
    // Values picked from the lists ask nothing.
    Guion::limpiar();
    EXPECT_TRUE(escribir(g, 1, "15/03/2024"));
    EXPECT_TRUE(elegirEnLista(g, 2, "Limpieza"));
    EXPECT_TRUE(elegirEnLista(g, 3, "Cal"));
    EXPECT_TRUE(escribir(g, 4, "3"));
    EXPECT_TRUE(elegirEnLista(g, 7, "Mantenimiento"));
    EXPECT_TRUE(Guion::preguntas().empty());
    ASSERT_TRUE(g.confirmarFila());
    EXPECT_EQ(filas("SELECT count(*) FROM Labores WHERE IDPotrero = ? AND Detalle = 1 AND IDElemento = 7 AND Cantidad = 3 "
                    "AND IDListaCuentasKardex = 3",
                    {galponA}),
              1);
    // The stored labour took its supplies out of the inventory.
    ASSERT_EQ(salidas.size(), 1u);
    EXPECT_EQ(salidas[0].elemento, 7);
    EXPECT_EQ(salidas[0].motivo, 8);
    EXPECT_DOUBLE_EQ(salidas[0].cantidad, 3);
    EXPECT_EQ(salidas[0].cuenta, 3);
    // The date as the grid shows it, in the program's Spanish.
    EXPECT_EQ(salidas[0].fecha, "15-mar-2024");
    EXPECT_TRUE(f.cmdApply->isEnabled()) << "a written row arms the save";
}

TEST_F(frmDetallePotreroTest, UnaLaborEscritaEsUnTipoNuevoSiElUsuarioQuiere)
{
    frmDetallePotrero f;
    grid::DataGrid& g = laboresDelGalpon(f);
    // No: nothing is created and the cell keeps its value.
    Guion::responder(dialogs::vbNo);
    EXPECT_FALSE(escribir(g, 2, "Poda"));
    EXPECT_EQ(filas("SELECT count(*) FROM ListaLabores"), 2);
    // Yes: a new labour type, in the list, its id in the cell; even under an existing name.
    Guion::responder(dialogs::vbYes);
    EXPECT_TRUE(escribir(g, 2, "Poda"));
    const int poda = filas("SELECT IDLabor FROM ListaLabores WHERE Descripcion = 'Poda'");
    EXPECT_EQ(g.Columns(2).Value().toLong(), poda);
    EXPECT_EQ(g.Columns(2).Text(), "Poda");
    Guion::responder(dialogs::vbYes);
    EXPECT_TRUE(escribir(g, 2, "Limpieza"));
    EXPECT_EQ(filas("SELECT count(*) FROM ListaLabores WHERE Descripcion = 'Limpieza'"), 2);
    EXPECT_EQ(Guion::preguntas()[0].texto, "El registro no existe. Desea crearlo?.");
    EXPECT_EQ(Guion::preguntas()[0].estilo, dialogs::vbYesNo);
}

TEST_F(frmDetallePotreroTest, UnaFilaConVaciosPreguntaPorCadaUnoYSePuedeRetenerOPerder)
{
    frmDetallePotrero f;
    grid::DataGrid& g = laboresDelGalpon(f);
    EXPECT_TRUE(elegirEnLista(g, 2, "Limpieza"));
    // The date and the quantity are missing: two questions, No to both keeps the row in edit.
    Guion::responder(dialogs::vbNo);
    Guion::responder(dialogs::vbNo);
    EXPECT_FALSE(g.confirmarFila());
    EXPECT_EQ(mensajes(), (QStringList{"Falta información columna Fecha. Quiere perder el registro que está modificando?",
                                       "Falta información columna Cantidad. Quiere perder el registro que está modificando?"}));
    EXPECT_TRUE(g.DataChanged());
    EXPECT_EQ(filas("SELECT count(*) FROM Labores"), 0);
    // Yes drops the row: nothing written, no supplies exit.
    Guion::limpiar();
    EXPECT_TRUE(escribir(g, 4, "2"));
    Guion::responder(dialogs::vbYes);
    EXPECT_TRUE(g.confirmarFila());
    EXPECT_FALSE(g.DataChanged());
    EXPECT_EQ(filas("SELECT count(*) FROM Labores"), 0);
    EXPECT_TRUE(salidas.empty());
    // A labour without element is stored without a question about it and without an exit.
    Guion::limpiar();
    filaNueva(g);
    EXPECT_TRUE(escribir(g, 1, "16/03/2024"));
    EXPECT_TRUE(elegirEnLista(g, 2, "Desinfección"));
    EXPECT_TRUE(escribir(g, 4, "1"));
    EXPECT_TRUE(g.confirmarFila());
    EXPECT_TRUE(Guion::preguntas().empty());
    EXPECT_EQ(filas("SELECT count(*) FROM Labores WHERE IDElemento IS NULL AND IDPotrero = ?", {galponA}), 1);
    EXPECT_TRUE(salidas.empty());
}

TEST_F(frmDetallePotreroTest, UnaSalidaRechazadaOUnIngresoNoAutorizadoNoRetienenLaLabor)
{
    frmDetallePotrero f;
    grid::DataGrid& g = laboresDelGalpon(f);
    auto labor = [&](const QString& fecha) {
        filaNueva(g);
        escribir(g, 1, fecha);
        elegirEnLista(g, 2, "Limpieza");
        elegirEnLista(g, 3, "Yodo");
        escribir(g, 4, "50");
        return g.confirmarFila();
    };
    errorSalida = "No hay existencias suficientes de Yodo.";
    EXPECT_TRUE(labor("17/03/2024"));
    EXPECT_EQ(mensajes(), QStringList{errorSalida});
    EXPECT_EQ(filas("SELECT count(*) FROM Labores"), 1);

    // A farm that asks for the inventory login: refused once, the row is stored all the same.
    Guion::limpiar();
    errorSalida.clear();
    CParametrosVarios::Instancia()->GuardarParametro("UsuarioKardex", "SI");
    Guion::encolar("Ventana", "cmdCancelar");
    EXPECT_TRUE(labor("18/03/2024"));
    EXPECT_EQ(mensajes(), QStringList{"No autorizado para ingresar datos de salida de kárdex."});
    EXPECT_EQ(filas("SELECT count(*) FROM Labores"), 2);
    EXPECT_EQ(salidas.size(), 1u);
}

TEST_F(frmDetallePotreroTest, LosAforosFijanLaInstalacionYElSelloYRechazanLetras)
{
    frmDetallePotrero f;
    abrir(f, 0);
    f.txtPotrero->setText("Galpón C");
    elegir(*f.cboTipoInstalacion, "Galpón");
    f.cboTipoInstalacion_LostFocus();
    f.cmdApply_Click();
    const int nuevo = gIDPotreroActual;
    f.tabPotrero->setSelectedKey("Aforos");
    grid::DataGrid& g = *f.grdPotreros;
    filaNueva(g);
    EXPECT_FALSE(escribir(g, 2, "mucho"));
    EXPECT_FALSE(escribir(g, 1, "otro día"));
    EXPECT_EQ(mensajes().mid(1), (QStringList{"No es numérico", "No es fecha"}));
    EXPECT_TRUE(escribir(g, 1, "20/03/2024"));
    EXPECT_TRUE(escribir(g, 2, "1500"));
    // Whatever the hidden column held, the row is the card's installation.
    g.Columns(0).setValue(Variant(galponB));
    EXPECT_TRUE(g.confirmarFila());
    const auto fila = conexion()->consultar("SELECT IDPotrero, Aforo, Modificado FROM Aforos");
    ASSERT_EQ(fila.filas.size(), 1u);
    EXPECT_EQ(fila.filas[0][0].toLong(), nuevo);
    EXPECT_DOUBLE_EQ(fila.filas[0][1].toDouble(), 1500);
    EXPECT_FALSE(fila.filas[0][2].esNull()) << "an empty stamp is filled";
    EXPECT_TRUE(salidas.empty()) << "forage yields take nothing from the inventory";
    EXPECT_TRUE(disenoCorrecto(&f));
}

TEST_F(frmDetallePotreroTest, GrabarEscribeLaFilaPendienteOTerminaSiLaRetienen)
{
    frmDetallePotrero f;
    grid::DataGrid& g = laboresDelGalpon(f);
    EXPECT_TRUE(elegirEnLista(g, 2, "Limpieza"));
    // A row held back by its checks ends the save without a confirmation.
    Guion::responder(dialogs::vbNo);
    Guion::responder(dialogs::vbNo);
    f.cmdApply_Click();
    EXPECT_FALSE(mensajes().contains(Hecho));
    EXPECT_EQ(filas("SELECT count(*) FROM Labores"), 0);
    // Completed, the save writes it and confirms.
    Guion::limpiar();
    EXPECT_TRUE(escribir(g, 1, "15/03/2024"));
    EXPECT_TRUE(escribir(g, 4, "1"));
    f.cmdApply_Click();
    EXPECT_EQ(mensajes(), QStringList{Hecho});
    EXPECT_EQ(filas("SELECT count(*) FROM Labores"), 1);
    EXPECT_EQ(f.cmdCancel->text(), "Cerrar");
}

TEST_F(frmDetallePotreroTest, LaFichaCabeEnSuTamanoInicial)
{
    frmDetallePotrero f;
    abrir(f, jaula3, "Jaula 3");
    EXPECT_TRUE(disenoCorrecto(&f));
}
