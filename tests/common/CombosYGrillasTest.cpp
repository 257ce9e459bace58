// Loaders of combo boxes and grid-column value lists, selection by text and id, adding typed
// texts to their tables, fixed grid lists, recordset arrays, widening drop-down lists and the
// supplies and treatments upkeep, on a farm file made from the template.
#include "FincaPrueba.h"

#include "common/basCombos.h"
#include "common/basGrillas.h"
#include "data/CListaGenerica.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/ModeloGrid.h"
#include "platform/grid/XArrayDB.h"

#include <QGuiApplication>
#include <QScreen>

using namespace basFunciones;

namespace {

class CombosFinca : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        conexion()->ejecutar("CREATE TABLE Razas2 (IDRaza INTEGER PRIMARY KEY AUTOINCREMENT, "
                             "Nombre VARCHAR(50) COLLATE NOCASE, Orden INTEGER, Mes INTEGER)");
        conexion()->ejecutar("INSERT INTO Razas2 (Nombre, Orden, Mes) VALUES ('Landrace', 2, 3), ('Duroc', 1, 12), "
                             "(NULL, 3, 1), ('Duroc', 4, 12)");
    }
    QString sinResponder()
    {
        return dialogs::Guion::preguntas().empty() ? QString() : dialogs::Guion::preguntas().back().texto;
    }
};

} // namespace

TEST_F(CombosFinca, CargarComboGralConBlancoOrdenYTextoNulo)
{
    controls::ComboBox c;
    CargarComboGral(c, "Razas2", "Nombre", "IDRaza", "Orden", true, "Orden < ?", {Variant(4)});
    ASSERT_EQ(c.ListCount(), 4);
    EXPECT_EQ(c.List(0), "");
    EXPECT_EQ(c.ItemData(0), 0);
    EXPECT_EQ(c.List(1), "Duroc");
    EXPECT_EQ(c.ItemData(1), 2);
    EXPECT_EQ(c.List(3), "") << "a null text shows as empty text";
    EXPECT_EQ(c.ItemData(3), 3);

    // A list box is filled the same way, also from the DAO side, ordered by a column not selected.
    controls::ListBox l;
    CargarComboGralDBFinca(l, "Razas2", "Nombre", "IDRaza", "Orden DESC", false, "1");
    ASSERT_EQ(l.ListCount(), 4);
    EXPECT_EQ(l.ItemData(0), 4);

    controls::ComboBox meses;
    CargarComboGralMeses(meses, "Razas2", "Mes", "Mes", "Mes", false, "1");
    ASSERT_EQ(meses.ListCount(), 3);
    EXPECT_EQ(meses.List(0), "Enero");
    EXPECT_EQ(meses.List(2), "Diciembre");
    EXPECT_EQ(meses.ItemData(2), 12);
}

TEST_F(CombosFinca, UnIdQueNoEsNumeroDejaItemDataEnCero)
{
    controls::ComboBox c;
    CargarComboGral(c, "Razas2", "Nombre", "Nombre", "Orden", false, "Nombre IS NOT NULL");
    ASSERT_EQ(c.ListCount(), 2);
    EXPECT_EQ(c.ItemData(0), 0);
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

TEST_F(CombosFinca, SeleccionPorTextoYPorId)
{
    controls::ComboBox c;
    CargarComboGral(c, "Razas2", "Nombre", "IDRaza", "IDRaza", false, "1");
    fncSelLista(c, "DUROC");
    EXPECT_EQ(c.ListIndex(), 1);
    fncSelLista(c, "Pietrain");
    EXPECT_EQ(c.ListIndex(), 1) << "no match leaves the selection";
    fncSelListaById(c, 1);
    EXPECT_EQ(c.ListIndex(), 0);
    fncSelListaById(c, 99);
    EXPECT_EQ(c.ListIndex(), -1);
}

TEST_F(CombosFinca, AgregarUnTextoEscritoASuTabla)
{
    QWidget ventana;
    controls::ComboBox c(&ventana);
    c.setEditable(true);
    CargarComboGral(c, "Razas2", "Nombre", "IDRaza", "IDRaza", false, "1");

    // Held by the table in other case: the stored form is selected without a question.
    c.setEditText("landrace");
    ValidarNuevoItemCombo(c, "Razas2", "IDRaza", "Nombre");
    EXPECT_EQ(c.Text(), "Landrace");
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());

    c.setEditText("Pietrain");
    dialogs::Guion::responder(dialogs::vbYes);
    ValidarNuevoItemCombo(c, "Razas2", "IDRaza", "Nombre");
    EXPECT_EQ(sinResponder(), "¿Desea agregar el nuevo dato a la lista?");
    EXPECT_EQ(c.Text(), "Pietrain");
    EXPECT_EQ(c.ItemData(c.ListIndex()), 5) << "the row with the largest id";

    c.setEditText("Hampshire");
    dialogs::Guion::responder(dialogs::vbNo);
    BuscarRegCombo(c, "Hampshire", "Razas2", "Nombre", "IDRaza");
    EXPECT_EQ(dialogs::Guion::preguntas().back().titulo, "Agregar Datos");
    EXPECT_EQ(conexion()->valorEscalar("SELECT COUNT(*) FROM Razas2 WHERE Nombre = 'Hampshire'").toLong(), 0);
    dialogs::Guion::responder(dialogs::vbYes);
    BuscarRegCombo(c, "Hampshire", "Razas2", "Nombre", "IDRaza");
    EXPECT_EQ(c.Text(), "Hampshire");
    EXPECT_EQ(conexion()->valorEscalar("SELECT COUNT(*) FROM Razas2 WHERE Nombre = 'Hampshire'").toLong(), 1);
}

TEST_F(CombosFinca, ValidarCrearItemComboCreaLaFilaDeLaListaGenerica)
{
    controls::ComboBox c;
    c.setEditable(true);
    const QString mensaje = "No ha seleccionado un elemento de la lista. ¿Desea crear el nuevo dato \"{dato}\"?";
    EXPECT_TRUE(ValidarCrearItemCombo(c, CListaGenerica::Empleados, "Nombre", "IDEmpleado", "Nombre", mensaje, false, "1"));
    EXPECT_TRUE(dialogs::Guion::preguntas().empty()) << "no typed text, no question";

    c.setEditText("Pedro O'Neil");
    dialogs::Guion::responder(dialogs::vbYes);
    EXPECT_TRUE(ValidarCrearItemCombo(c, CListaGenerica::Empleados, "Nombre", "IDEmpleado", "Nombre", mensaje, true, "1"));
    EXPECT_EQ(sinResponder(), "No ha seleccionado un elemento de la lista. ¿Desea crear el nuevo dato \"Pedro O'Neil\"?");
    EXPECT_EQ(c.ListCount(), 2);
    EXPECT_EQ(c.Text(), "Pedro O'Neil");
    EXPECT_GT(c.ItemData(c.ListIndex()), 0);
    EXPECT_EQ(conexion()->valorEscalar("SELECT COUNT(*) FROM ListaEmpleados WHERE Nombre = ?", {Variant("Pedro O'Neil")}).toLong(), 1);

    const size_t antes = dialogs::Guion::preguntas().size();
    EXPECT_TRUE(ValidarCrearItemCombo(c, CListaGenerica::Empleados, "Nombre", "IDEmpleado", "Nombre", mensaje, true, "1"));
    EXPECT_EQ(dialogs::Guion::preguntas().size(), antes) << "an entry is selected: nothing asked";
}

TEST_F(CombosFinca, ListasDeValoresDeColumnas)
{
    grid::DataGrid g;
    g.setDataSource(gConexionADO->abrirRecordset("SELECT IDRaza, Nombre, Mes FROM Razas2"));
    CargarComboGrilla(g, 0, "Razas2", "IDRaza", "Nombre", 2000, "Nombre IS NOT NULL", "Nombre", "-Todas-", 0,
                      grid::dbgSortedComboBox);
    const grid::ValueItems& vi = g.Columns(0).ValueItems();
    ASSERT_EQ(vi.Count(), 4);
    EXPECT_EQ(vi.Item(0).DisplayValue, "-Todas-");
    EXPECT_EQ(vi.Item(1).DisplayValue, "Duroc");
    EXPECT_EQ(g.Columns(0).Width(), 2000);
    EXPECT_EQ(g.modelo()->index(0, 0).data().toString(), "Landrace");
    CargarComboGrilla(g, 0, "Razas2", "IDRaza", "Nombre", 2000, "1", "", "", 0, 2);
    EXPECT_EQ(vi.Count(), 4) << "no first item for an empty first text";

    CargarComboGrillaMeses(g, 2, "", 0, 3);
    EXPECT_EQ(g.Columns(2).ValueItems().Count(), 12);
    EXPECT_EQ(g.modelo()->index(1, 2).data().toString(), "Diciembre");
    EXPECT_EQ(DevolverMes(0), "");
    EXPECT_EQ(DevolverMes(13), "");
    EXPECT_EQ(DevolverMes(2.5), "");
    EXPECT_EQ(DevolverMes(9), "Septiembre");
}

TEST_F(CombosFinca, ListasFijasDeGrillaSobreUnaColumnaSiNo)
{
    conexion()->ejecutar("CREATE TABLE Crias (IDCria INTEGER PRIMARY KEY, Sexo BOOLEAN)");
    conexion()->ejecutar("INSERT INTO Crias VALUES (1, -1), (2, 0)");
    grid::DataGrid g;
    g.setDataSource(gConexionADO->abrirRecordset("SELECT * FROM Crias ORDER BY IDCria"));
    CargarComboFijoGrilla(g, "Sexo", 1);
    EXPECT_EQ(g.modelo()->index(0, 1).data().toString(), "Hembra");
    EXPECT_EQ(g.modelo()->index(1, 1).data().toString(), "Macho");
    EXPECT_TRUE(g.Columns(1).Button());
    g.setRow(1);
    g.editarCelda(1);
    ASSERT_TRUE(g.terminarCelda(Variant("Hembra")));
    g.Update();
    EXPECT_EQ(conexion()->valorEscalar("SELECT Sexo FROM Crias WHERE IDCria = 2").toLong(), -1);

    CargarComboFijoGrilla(g, "Sexo", 1);
    EXPECT_EQ(g.Columns(1).ValueItems().Count(), 4) << "the list is not cleared";
    CargarComboSiNo(1, "Si", "No", g);
    CargarComboSiNo(1, "Si", "No", g);
    EXPECT_EQ(g.Columns(1).ValueItems().Count(), 2);
    EXPECT_EQ(g.modelo()->index(0, 1).data().toString(), "Si");

    CargarComboFijoGrilla(g, "Otra", 0);
    EXPECT_TRUE(g.Columns(0).ValueItems().Translate());
    EXPECT_EQ(g.Columns(0).ValueItems().Count(), 0);
    // A column outside the grid goes to the handler.
    dialogs::Guion::responder(dialogs::vbAbort);
    CargarComboFijoGrilla(g, "Sexo", 9);
    EXPECT_EQ(dialogs::Guion::preguntas().size(), 1u);
}

TEST_F(CombosFinca, ArregloDeUnRecordsetYCampoPorId)
{
    auto rs = gConexionADO->abrirRecordset("SELECT IDRaza, Nombre, Orden, Mes FROM Razas2 WHERE IDRaza < 4 ORDER BY IDRaza");
    auto a = ObtenerXArrayDeRecordset(*rs);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Count(1), 3);
    EXPECT_EQ(a->Count(2), 4);
    EXPECT_EQ(a->Value(0, 1).toString(), "Landrace");
    EXPECT_TRUE(a->Value(2, 1).esNull()) << "null stays null";
    EXPECT_TRUE(rs->Eof());

    rs->MoveFirst();
    rs->MoveNext();
    a = ObtenerXArrayDeRecordset(*rs);
    EXPECT_EQ(a->Count(1), 3);
    EXPECT_EQ(a->Value(0, 1).toString(), "Duroc");
    EXPECT_TRUE(a->Value(2, 0).esEmpty()) << "the last row stays empty";

    EXPECT_EQ(ObtenerCampoPorID("Razas2", "IDRaza", "Orden", 2, 1), "1");
    EXPECT_EQ(ObtenerCampoPorID("Razas2", "IDRaza", "Nombre", 99, 0), "");
    EXPECT_THROW(ObtenerCampoPorID("Razas2", "IDRaza", "Nombre", 3, 1), ErrorEjecucion) << "a null cannot become text";
    EXPECT_THROW(ObtenerCampoPorID("NoExiste", "IDRaza", "Nombre", 3, 1), ErrorEjecucion);
}

TEST_F(CombosFinca, AjustarAnchoListaCombo)
{
    QWidget ventana;
    controls::ComboBox vacio(&ventana);
    EXPECT_FALSE(AjustarAnchoListaCombo(&vacio));
    controls::ListBox lista(&ventana);
    lista.AddItem("x");
    EXPECT_FALSE(AjustarAnchoListaCombo(&lista));
    controls::ComboBox suelto;
    suelto.AddItem("x");
    EXPECT_FALSE(AjustarAnchoListaCombo(&suelto)) << "no window around it";

    controls::ComboBox c(&ventana);
    c.resize(50, 20);
    const QString largo = "Una descripción bastante larga de tratamiento";
    c.AddItem("corto");
    c.AddItem(largo);
    EXPECT_TRUE(AjustarAnchoListaCombo(&c));
    EXPECT_EQ(c.anchoLista(), QFontMetrics(c.font()).boundingRect(largo).width() + 20);
    const int ancho = c.anchoLista();
    c.setAnchoLista(ancho + 100);
    EXPECT_TRUE(AjustarAnchoListaCombo(&c));
    EXPECT_EQ(c.anchoLista(), ancho + 100) << "a wider list is left as it is";

    c.setAnchoLista(0);
    c.AddItem(QString(2000, 'W'));
    EXPECT_TRUE(AjustarAnchoListaCombo(&c));
    EXPECT_EQ(c.anchoLista(), QGuiApplication::primaryScreen()->geometry().width() - 20);
}

TEST_F(CombosFinca, InsumosYTratamientosSeMantienenParejos)
{
    conexion()->ejecutar("INSERT INTO ListaElementos (Descripcion) VALUES ('Ivermectina'), ('Hierro')");
    conexion()->ejecutar("INSERT INTO ListaPreventiva (DescripcionTratamiento) VALUES ('Hierro')");
    CrearElementosFaltantes();
    EXPECT_EQ(conexion()->valorEscalar("SELECT COUNT(*) FROM ListaPreventiva").toLong(), 2);

    ActualizarTratamiento("Hierro", "Hierro dextrano");
    EXPECT_EQ(conexion()->valorEscalar("SELECT COUNT(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Hierro dextrano'").toLong(), 1);
    ActualizarElemento("Ivermectina", "Ivermectina 1%");
    CrearElementosFaltantes();
    EXPECT_EQ(conexion()->valorEscalar("SELECT COUNT(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Ivermectina 1%'").toLong(), 1);

    QWidget ventana;
    controls::ComboBox c(&ventana);
    CargarComboTratamientoDBFinca(c);
    EXPECT_GE(c.ListCount(), 3);
    controls::ListBox l;
    CargarComboTratamiento(l);
    EXPECT_EQ(l.ListCount(), c.ListCount());
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}
