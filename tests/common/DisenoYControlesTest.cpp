// Window layout and control helpers: centring, tiling and anchoring in twips, tablet grids,
// the file question on the main window's dialog, column choosers of the importers, data-form
// stacking, wizard steps, list and list-view helpers, and the small value and array helpers.
#include "FincaPrueba.h"

#include "common/basColumnasImportacion.h"
#include "common/basControles.h"
#include "common/basDisenoVentanas.h"
#include "common/basListas.h"
#include "common/basValoresArreglos.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Propiedades.h"
#include "platform/dialogs/Guion.h"
#include "platform/fs/AppPaths.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMainWindow>
#include <QMdiArea>
#include <QRadioButton>

using namespace basFunciones;

namespace {

class DisenoFinca : public FincaPrueba {};

// A main window of 16000 x 9000 twips (inner size as outer: no frame when headless).
struct Principal {
    QWidget ventana;
    Principal()
    {
        ventana.setObjectName("frmPrincipal");
        controls::setWidth(&ventana, 16005);
        controls::setHeight(&ventana, 9000);
        controls::setTop(&ventana, 300);
        controls::setLeft(&ventana, 450);
    }
};

} // namespace

TEST_F(DisenoFinca, ModificarDisenoGridSoloEnTableta)
{
    grid::DataGrid g;
    const int alto = g.verticalHeader()->defaultSectionSize();
    const double letra = g.font().pointSizeF();
    gTipoDispositivo = 1;
    ModificarDisenoGrid(g);
    EXPECT_EQ(g.verticalHeader()->defaultSectionSize(), alto);
    EXPECT_EQ(g.font().pointSizeF(), letra);
    gTipoDispositivo = 2;
    ModificarDisenoGrid(g);
    EXPECT_EQ(g.font().pointSizeF(), 12.0);
    EXPECT_EQ(g.horizontalHeader()->font().pointSizeF(), 12.0);
    EXPECT_EQ(g.verticalHeader()->defaultSectionSize(), 21);  // 320 twips
    gTipoDispositivo = 1;
}

TEST_F(DisenoFinca, CentrarFormularioDentroYFueraDeLaVentanaPrincipal)
{
    Principal p;
    QWidget hija(&p.ventana);
    controls::setHeight(&hija, 4000);
    controls::setWidth(&hija, 6000);
    CentrarFormulario(&hija);
    EXPECT_EQ(controls::Top(&hija), 2500);
    EXPECT_EQ(controls::Left(&hija), 5002);  // (16005 - 6000) / 2 in whole twips

    QWidget suelta;
    controls::setHeight(&suelta, 4000);
    controls::setWidth(&suelta, 6000);
    CentrarFormulario(&suelta);
    EXPECT_EQ(controls::Top(&suelta), 2500 + 300);
    EXPECT_EQ(controls::Left(&suelta), 5002 + 450);
}

TEST_F(DisenoFinca, MosaicoDeDosVentanas)
{
    Principal p;
    controls::setWidth(&p.ventana, 16000);
    QWidget a(&p.ventana), b(&p.ventana);
    fnMosaicoVentanas(&a, &b, 25);
    EXPECT_EQ(controls::Width(&a), 3850);
    EXPECT_EQ(controls::Width(&b), 11850);
    EXPECT_EQ(controls::Left(&b), 3850);
    EXPECT_EQ(controls::Top(&a), 0);
    EXPECT_EQ(controls::Height(&b), 9000);
}

TEST_F(DisenoFinca, RedimensionarControlAnclado)
{
    QWidget contenedor;
    contenedor.resize(600, 400);  // 9000 x 6000 twips
    QWidget control(&contenedor);
    controls::setHeight(&control, 1500);
    fnRedimensionarControl(&control, 120, 120, 120, 120);
    EXPECT_EQ(controls::Left(&control), 120);
    EXPECT_EQ(controls::Top(&control), 120);
    EXPECT_EQ(controls::Width(&control), 8760);
    EXPECT_EQ(controls::Height(&control), 5760);

    controls::setHeight(&control, 1500);
    fnRedimensionarControl(&control, -1, -1, 240, -1);
    EXPECT_EQ(controls::Top(&control), 6000 - 1500 - 240);
    EXPECT_EQ(controls::Width(&control), 8760);
    // A container too small leaves the size as it was, without a question.
    contenedor.resize(5, 5);
    fnRedimensionarControl(&control, 120, 120, 120, 120);
    EXPECT_EQ(controls::Height(&control), 1500);
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(DisenoFinca, AbrirArchivoExploradorDevuelveLaRutaOVacioAlCancelar)
{
    QString carpeta;
    dialogs::Guion::encolar("Archivo", Variant(QString("/datos/Otra.fin")));
    EXPECT_EQ(AbrirArchivoExplorador("Archivo de Finca Hatoris", "fin", "Finca destino", "", carpeta), "/datos/Otra.fin");
    EXPECT_EQ(carpeta, fs::AppPaths::carpetaPrograma());
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 1u);
    EXPECT_EQ(dialogs::Guion::preguntas()[0].titulo, "Finca destino");
    dialogs::Guion::encolar("Archivo", Variant(QString()));
    EXPECT_EQ(AbrirArchivoExplorador("Archivo de Finca Hatoris", "fin", "Finca destino", "previa.fin", carpeta), "");
}

TEST_F(DisenoFinca, ObtenerListaIdsDaValoresParaEnlazar)
{
    controls::ListBox l;
    l.setMultiSelect(1);
    const int ids[] = {3, 7, 12};
    for (int id : ids) {
        l.AddItem(QString("O'Brien %1").arg(id));
        l.setItemData(l.NewIndex(), id);
    }
    EXPECT_TRUE(ObtenerListaIds(l, true).vacia());
    EXPECT_EQ(ObtenerListaIds(l, true).texto(), "");
    l.setSelected(1, true);
    EXPECT_EQ(ObtenerListaIds(l, true).texto(), "7");
    l.setSelected(0, true);
    l.setSelected(2, true);
    EXPECT_EQ(ObtenerListaIds(l, true).texto(), "3, 7, 12");
    const ListaIds textos = ObtenerListaIds(l, false);
    EXPECT_EQ(textos.marcas(), "?, ?, ?");
    EXPECT_EQ(textos.valores[0].toString(), "O'Brien 3") << "texts travel as values, never quoted into SQL";
    DeseleccionarOtrosItems(l, 2);
    EXPECT_EQ(ObtenerListaIds(l, true).texto(), "12");
}

TEST_F(DisenoFinca, ElegidoresDeColumnasDeImportacion)
{
    QWidget ventana;
    auto* a = new QComboBox(&ventana);
    a->setObjectName("cboNombre");
    auto* b = new QComboBox(&ventana);
    b->setObjectName("cboFecha");
    CargarEncabezadosEnCombos(&ventana, "Nombre,Fecha,Peso");
    ASSERT_EQ(a->count(), 4);
    EXPECT_EQ(a->itemText(0), "-------");
    EXPECT_EQ(b->currentIndex(), 0);
    EXPECT_TRUE(ValidarOpciones(&ventana)) << "two choosers with no column are no duplicate";
    a->setCurrentIndex(3);
    b->setCurrentIndex(3);
    EXPECT_FALSE(ValidarOpciones(&ventana));
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 1u);
    EXPECT_EQ(dialogs::Guion::preguntas()[0].texto, "Se ha seleccionado el mismo valor Peso en más de un combo");
    EXPECT_EQ(dialogs::Guion::preguntas()[0].titulo, "Error");
    b->setObjectName("cboNombre");
    EXPECT_TRUE(ValidarCombo(a, &ventana)) << "elements of one control array are not compared";

    const QStringList campos = {"a", "b", "c"};
    EXPECT_EQ(ObtenerValorCSV(campos, 0), "");
    EXPECT_EQ(ObtenerValorCSV(campos, 3), "c");
    EXPECT_THROW(ObtenerValorCSV(campos, 4), ErrorEjecucion);
}

TEST_F(DisenoFinca, FormAbiertoSinDistinguirMayusculas)
{
    EXPECT_FALSE(fncFormAbierto("frmLote"));
    QWidget lote;
    lote.setObjectName("frmLote");
    EXPECT_TRUE(fncFormAbierto("FRMLOTE"));
    QWidget dentro(&lote);
    dentro.setObjectName("txtNombre");
    EXPECT_FALSE(fncFormAbierto("txtNombre")) << "a control is no window";
}

TEST_F(DisenoFinca, PosicionarControlesApilaPorTabIndex)
{
    QWidget ventana;
    const int alturas[] = {300, 600, 300};
    QWidget* entradas[4];
    for (int i = 0; i < 3; ++i) {
        entradas[i] = new QWidget(&ventana);
        controls::setHeight(entradas[i], alturas[i]);
        controls::setTabIndex(entradas[i], i);
    }
    auto* etiqueta = new QWidget(&ventana);
    etiqueta->setObjectName("lblSegunda");
    controls::setTag(entradas[1], "lblSegunda");
    auto* aceptar = new QWidget(&ventana);
    aceptar->setObjectName("cmdAceptar");
    auto* cancelar = new QWidget(&ventana);
    cancelar->setObjectName("cmdCancelar");
    PosicionarControles(&ventana, 2);
    EXPECT_EQ(controls::Top(entradas[0]), 600);
    EXPECT_EQ(controls::Top(entradas[1]), 960);
    EXPECT_EQ(controls::Top(etiqueta), 960);
    EXPECT_EQ(controls::Top(entradas[2]), 1680);
    EXPECT_EQ(controls::Top(aceptar), 2040);
    EXPECT_EQ(controls::Top(cancelar), 2040);
    EXPECT_EQ(controls::Height(&ventana), 3040);

    fnOcultarControlEtiqueta(entradas[1]);
    EXPECT_TRUE(etiqueta->isHidden());
    PosicionarControles(&ventana, 2);
    EXPECT_EQ(controls::Top(entradas[2]), 960) << "a hidden input takes no room";
    VisualizarControles(&ventana);
    EXPECT_FALSE(entradas[1]->isHidden());
}

// Windows inside the main window's work area share its top-level window: the label is looked
// up in the control's own window, never in another open window with a label of that name.
TEST_F(DisenoFinca, OcultarControlEtiquetaEnSuPropiaVentana)
{
    QMainWindow principal;
    principal.setObjectName("frmPrincipal");
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    QWidget* etiquetas[2];
    QWidget* entradas[2];
    for (int i = 0; i < 2; ++i) {
        auto* ventana = new QWidget();
        ventana->setObjectName(i == 0 ? "frmLote" : "frmAnimal");
        auto* marco = new QWidget(ventana);  // a frame between the window and its controls
        etiquetas[i] = new QWidget(ventana);
        etiquetas[i]->setObjectName("lblPeso");
        entradas[i] = new QWidget(marco);
        controls::setTag(entradas[i], "lblPeso");
        area->addSubWindow(ventana);
    }
    principal.show();
    fnOcultarControlEtiqueta(entradas[1]);
    EXPECT_TRUE(entradas[1]->isHidden());
    EXPECT_TRUE(etiquetas[1]->isHidden());
    EXPECT_FALSE(etiquetas[0]->isHidden()) << "the other window's label stays";
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(DisenoFinca, MoverAsistenteEntrePaginas)
{
    QWidget ventana;
    QWidget* paginas[3];
    for (int i = 0; i < 3; ++i) {
        paginas[i] = new QWidget(&ventana);
        paginas[i]->setObjectName("picPaso");
        controls::setIndex(paginas[i], i);
    }
    int indice = 1;
    bool bloqueado = false;
    MoverAsistente(1, indice, bloqueado, &ventana);
    EXPECT_EQ(indice, 2);
    EXPECT_EQ(ventana.children().last(), paginas[2]) << "the page comes to the front";
    MoverAsistente(1, indice, bloqueado, &ventana);
    EXPECT_EQ(indice, 2) << "past the last page the step is undone";
    bloqueado = true;
    MoverAsistente(-1, indice, bloqueado, &ventana);
    EXPECT_EQ(indice, 2);
    EXPECT_FALSE(bloqueado);
}

TEST_F(DisenoFinca, OpcionesYCasillas)
{
    QRadioButton a, b, c;
    for (QRadioButton* r : {&a, &b, &c})
        r->setAutoExclusive(false);
    EXPECT_EQ(fncGetRadioSelItemIndex({&a, &b, &c}), 0);
    a.setChecked(true);
    EXPECT_EQ(fncGetRadioSelItemIndex({&a, &b, &c}), 0);
    a.setChecked(false);
    c.setChecked(true);
    EXPECT_EQ(fncGetRadioSelItemIndex({&a, &b, &c}), 2);
    QCheckBox casilla;
    casilla.setTristate(true);
    casilla.setCheckState(Qt::PartiallyChecked);
    EXPECT_TRUE(fnGetBooleanFromCheckbox(&casilla));
    casilla.setCheckState(Qt::Unchecked);
    EXPECT_FALSE(fnGetBooleanFromCheckbox(&casilla));
}

TEST_F(DisenoFinca, AyudantesDeListas)
{
    controls::ComboBox c;
    for (const char* t : {"MAIZ", "maiz", "maiz tierno", "Sorgo"})
        c.AddItem(t);
    fncRemoveLista(c, "  Maiz ");
    ASSERT_EQ(c.ListCount(), 2);
    EXPECT_EQ(c.List(0), "maiz tierno");

    controls::ListBox l;
    l.setMultiSelect(1);
    EXPECT_TRUE(fnObtenerListaTextos(l).empty());
    EXPECT_EQ(ObtenerArregloIds(l), std::vector<int>({0}));
    for (int i = 1; i <= 3; ++i) {
        l.AddItem(QString::number(i));
        l.setItemData(l.NewIndex(), i * 10);
    }
    EXPECT_EQ(fncGetItemDataListSeleccionado(l), 0);
    EXPECT_EQ(fncGetItemDataList(l), 0);
    fncSelListaByIdListBox(l, 20);
    fncSelListaByIdListBox(l, 30);
    EXPECT_EQ(ObtenerArregloIds(l), std::vector<int>({20, 30}));
    EXPECT_EQ(fncGetItemDataListSeleccionado(l), 20);
    fnSeleccionaUnSoloItemEnList(l, 2);
    EXPECT_EQ(ObtenerArregloIds(l), std::vector<int>({30}));
    EXPECT_EQ(fnObtenerListaTextos(l), std::vector<QString>({"1", "2", "3"}));
}

TEST_F(DisenoFinca, AyudantesDeListView)
{
    controls::ListView v;
    v.setCheckBoxes(true);
    v.Add("5", "Uno");
    v.Add("8", "Dos");
    v.Add("9", "Uno");
    EXPECT_EQ(fncGetItemsMarcadosListView(v), std::vector<int>({-1}));
    EXPECT_EQ(fncGetItemDataListViewID(v), 0);
    fnSeleccionaTodosEnListView(v, true);
    EXPECT_EQ(fncGetItemsMarcadosListView(v), std::vector<int>({0, 1, 2}));
    fnSeleccionaUnSoloItemEnListView(v, 0);
    EXPECT_EQ(fncGetItemsMarcadosListView(v), std::vector<int>({0, 2})) << "items with the same text keep their mark";
    fnSeleccionaTodosEnListView(v, false);
    fnMarcaItemPorKeyEnListView(v, 8);
    EXPECT_EQ(fncGetItemDataListViewID(v), 8);
}

TEST_F(DisenoFinca, CargarListViewDesdeUnaConsultaYDesdeArchivos)
{
    abrirFincaNueva();
    conexion()->ejecutar("CREATE TABLE Temas (IDTema INTEGER PRIMARY KEY, Nombre TEXT, Marcado INTEGER)");
    conexion()->ejecutar("INSERT INTO Temas VALUES (4, 'Peso', 1), (6, 'Leche', 0), (7, NULL, 0)");
    controls::ListView v;
    v.setCheckBoxes(true);
    CargarListViewGral(v, "Temas", "Nombre", "IDTema", "IDTema", true, "IDTema < ?", true, "Marcado", 1, {Variant(7)});
    ASSERT_EQ(v.Count(), 3);
    EXPECT_EQ(v.Key(0), "");
    EXPECT_EQ(v.Key(1), "4");
    EXPECT_EQ(v.Text(1), "Peso" + SufijoVinetas);
    EXPECT_TRUE(v.Checked(1));
    EXPECT_FALSE(v.Checked(2));
    CargarListViewGral(v, "Temas", "Nombre", "IDTema", "IDTema", false, "", false, "", 0);
    ASSERT_EQ(v.Count(), 3);
    EXPECT_EQ(v.Text(2), "") << "a null text shows as empty text";

    QDir(carpeta()).mkdir("DashBoards");
    for (const char* n : {"Prueba_1.htm", "Prueba_2.htm", "Otra.txt"}) {
        QFile f(carpeta() + "/DashBoards/" + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    CargarListViewGralArchivos(v, carpeta() + "/DashBoards", false, "^Prueba_\\d+\\.htm$", false);
    ASSERT_EQ(v.Count(), 2);
    EXPECT_EQ(v.Text(0), "Prueba_1.htm");
    EXPECT_EQ(v.Key(1), "2");
}

TEST(ValoresYArreglos, FormatosFechasYArreglos)
{
    EXPECT_EQ(FormatearDecimalVisual(Variant(3)), "3.0");
    EXPECT_EQ(FormatearDecimalVisual(Variant(2.456)), "2.46");
    EXPECT_EQ(FormatearDecimalVisual(Variant::null()), "0.0");
    EXPECT_TRUE(EsFechaValida("15/03/2024"));
    EXPECT_TRUE(EsFechaValida("2024-03-15"));
    EXPECT_TRUE(EsFechaValida("10:30"));
    EXPECT_FALSE(EsFechaValida("31/02/2024"));
    EXPECT_FALSE(EsFechaValida("hola"));
    EXPECT_TRUE(VacioSiNulo(Variant::null()).esEmpty());
    EXPECT_TRUE(VacioSiNulo(Variant(QString())).esEmpty());
    EXPECT_EQ(VacioSiNulo(Variant("x")).toString(), "x");

    std::optional<std::vector<QString>> sinAlmacen;
    EXPECT_EQ(ArrayLength(sinAlmacen), 0);
    EXPECT_FALSE(ExistInArray(sinAlmacen, "a"));
    EXPECT_THROW(ContarElementos(sinAlmacen), ErrorEjecucion);
    std::optional<std::vector<QString>> textos = std::vector<QString>{"Uno", "Dos"};
    EXPECT_TRUE(ExistInArray(textos, "Dos"));
    EXPECT_FALSE(ExistInArray(textos, "dos"));
    EXPECT_EQ(ContarElementos(textos), 2);

    auto a = std::make_shared<QString>("igual");
    auto b = std::make_shared<QString>("igual");
    std::optional<std::vector<std::shared_ptr<QString>>> objetos = std::vector<std::shared_ptr<QString>>{a};
    EXPECT_TRUE(ExistInArrayObject(objetos, a));
    EXPECT_FALSE(ExistInArrayObject(objetos, b));
    EXPECT_FALSE(ExistInArrayObject(std::optional<std::vector<std::shared_ptr<QString>>>(), a));
}
