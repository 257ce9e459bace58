// The editable grid driven from code over a real farm file: the order of its edit events, cancel
// flags on cells and rows, rows written back through the recordset, value lists, the add-new
// line, deletion, failures reported through the Error event, and its item models.
#include "FincaPrueba.h"

#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/grid/ArrayModel.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/FormatoCelda.h"
#include "platform/grid/RecordsetModel.h"
#include "platform/grid/XArrayDB.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

using grid::DataGrid;

namespace {

class GridFinca : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        conexion()->ejecutar("CREATE TABLE PruebaGrid (IDPrueba INTEGER PRIMARY KEY AUTOINCREMENT, "
                             "Nombre VARCHAR(10) COLLATE NOCASE, Peso REAL, Hembra BOOLEAN, Fecha DATETIME)");
        conexion()->ejecutar("CREATE UNIQUE INDEX PruebaGrid_Nombre ON PruebaGrid (Nombre)");
        conexion()->ejecutar("INSERT INTO PruebaGrid (Nombre, Peso, Hembra, Fecha) VALUES (?, ?, ?, ?)",
                             {Variant("Lola"), Variant(120.5), Variant(true), Variant(Fecha::crear(2024, 3, 1))});
        conexion()->ejecutar("INSERT INTO PruebaGrid (Nombre, Peso, Hembra, Fecha) VALUES (?, ?, ?, ?)",
                             {Variant("Toro"), Variant(300.0), Variant(false), Variant(Fecha::crear(2024, 3, 2))});
    }

    std::shared_ptr<db::Recordset> abrir()
    {
        return gConexionADO->abrirRecordset("SELECT * FROM PruebaGrid ORDER BY IDPrueba");
    }

    Variant enBase(const QString& columna, int id)
    {
        return conexion()->valorEscalar("SELECT " + columna + " FROM PruebaGrid WHERE IDPrueba = ?", {Variant(id)});
    }

    int filasEnBase() { return static_cast<int>(conexion()->valorEscalar("SELECT COUNT(*) FROM PruebaGrid").toLong()); }

    // Records every event of the grid by name, in order.
    void registrar(DataGrid& g)
    {
        QObject::connect(&g, &DataGrid::OnAddNew, [this] { eventos << "OnAddNew"; });
        QObject::connect(&g, &DataGrid::BeforeColEdit, [this](int c, int, bool&) { eventos << QString("BeforeColEdit %1").arg(c); });
        QObject::connect(&g, &DataGrid::ComboSelect, [this](int c) { eventos << QString("ComboSelect %1").arg(c); });
        QObject::connect(&g, &DataGrid::BeforeColUpdate, [this](int c, const Variant&, bool&) { eventos << QString("BeforeColUpdate %1").arg(c); });
        QObject::connect(&g, &DataGrid::AfterColUpdate, [this](int c) { eventos << QString("AfterColUpdate %1").arg(c); });
        QObject::connect(&g, &DataGrid::AfterColEdit, [this](int c) { eventos << QString("AfterColEdit %1").arg(c); });
        QObject::connect(&g, &DataGrid::BeforeUpdate, [this](bool&) { eventos << "BeforeUpdate"; });
        QObject::connect(&g, &DataGrid::AfterUpdate, [this] { eventos << "AfterUpdate"; });
        QObject::connect(&g, &DataGrid::AfterInsert, [this] { eventos << "AfterInsert"; });
        QObject::connect(&g, &DataGrid::BeforeDelete, [this](bool&) { eventos << "BeforeDelete"; });
        QObject::connect(&g, &DataGrid::AfterDelete, [this] { eventos << "AfterDelete"; });
        QObject::connect(&g, &DataGrid::RowColChange, [this](int f, int c) { eventos << QString("RowColChange %1 %2").arg(f).arg(c); });
        QObject::connect(&g, &DataGrid::Error, [this](int n, int&) { eventos << QString("Error %1").arg(n); });
    }

    QStringList eventos;
};

constexpr int ColNombre = 1;
constexpr int ColPeso = 2;
constexpr int ColHembra = 3;
constexpr int ColFecha = 4;

} // namespace

TEST_F(GridFinca, EditarUnaCeldaYSalirDeLaFilaEscribeLaFilaConLosEventosEnOrden)
{
    DataGrid g;
    g.setAllowUpdate(true);
    g.setDataSource(abrir());
    g.setCol(ColNombre);
    registrar(g);

    ASSERT_TRUE(g.editarCelda(ColNombre, 'A'));
    EXPECT_EQ(g.estado(), DataGrid::Estado::EditandoCelda);
    ASSERT_TRUE(g.terminarCelda(Variant("Ana")));
    EXPECT_EQ(g.estado(), DataGrid::Estado::FilaModificada);
    EXPECT_TRUE(g.DataChanged());
    EXPECT_EQ(g.Columns("Nombre").Value().toString(), "Ana");
    EXPECT_EQ(enBase("Nombre", 1).toString(), "Lola") << "nothing is written before the row is left";

    ASSERT_TRUE(g.setRow(1));
    EXPECT_EQ(enBase("Nombre", 1).toString(), "Ana");
    EXPECT_EQ(g.estado(), DataGrid::Estado::Inactivo);
    EXPECT_EQ(eventos, QStringList({"BeforeColEdit 1", "BeforeColUpdate 1", "AfterColUpdate 1", "AfterColEdit 1",
                                    "BeforeUpdate", "AfterUpdate", "RowColChange 0 1"}));
    // The recordset's current record follows the grid.
    EXPECT_EQ(g.DataSource()->valor("Nombre").toString(), "Toro");
}

TEST_F(GridFinca, DuranteBeforeColUpdateLaColumnaTieneElValorNuevoYCancelarDejaElAnterior)
{
    DataGrid g;
    g.setDataSource(abrir());
    Variant visto, anterior;
    QObject::connect(&g, &DataGrid::BeforeColUpdate, [&](int col, const Variant& viejo, bool& cancel) {
        visto = g.Columns(col).Value();
        anterior = viejo;
        cancel = true;
    });
    bool afterColUpdate = false;
    QObject::connect(&g, &DataGrid::AfterColUpdate, [&](int) { afterColUpdate = true; });

    ASSERT_TRUE(g.editarCelda(ColPeso));
    EXPECT_FALSE(g.terminarCelda(Variant("99")));
    EXPECT_EQ(visto.toDouble(), 99.0);
    EXPECT_EQ(anterior.toDouble(), 120.5);
    EXPECT_FALSE(afterColUpdate);
    EXPECT_EQ(g.Columns(ColPeso).Value().toDouble(), 120.5);
    EXPECT_FALSE(g.DataChanged()) << "a refused first cell leaves the row unedited";
    EXPECT_EQ(g.Col(), ColPeso) << "the cell stays current";
    ASSERT_TRUE(g.setRow(1));
    EXPECT_EQ(enBase("Peso", 1).toDouble(), 120.5);
}

TEST_F(GridFinca, UnaCeldaRechazadaConservaLoQueElManejadorCambioEnOtras)
{
    DataGrid g;
    g.setDataSource(abrir());
    QObject::connect(&g, &DataGrid::BeforeColUpdate, [&](int col, const Variant&, bool& cancel) {
        if (col == ColPeso) {
            g.Columns(ColNombre).setValue(Variant::null());
            cancel = true;
        }
    });
    g.editarCelda(ColPeso);
    EXPECT_FALSE(g.terminarCelda(Variant("5")));
    EXPECT_TRUE(g.DataChanged());
    EXPECT_TRUE(g.Columns(ColNombre).Value().esNull());
    EXPECT_EQ(g.Columns(ColPeso).Value().toDouble(), 120.5);
}

TEST_F(GridFinca, CancelarBeforeUpdateDejaLaFilaActualYSinGuardar)
{
    DataGrid g;
    g.setDataSource(abrir());
    bool rechazar = true;
    QObject::connect(&g, &DataGrid::BeforeUpdate, [&](bool& cancel) { cancel = rechazar; });

    g.editarCelda(ColNombre);
    g.terminarCelda(Variant("Mia"));
    EXPECT_FALSE(g.setRow(1));
    EXPECT_EQ(g.Row(), 0);
    EXPECT_TRUE(g.DataChanged());
    EXPECT_EQ(enBase("Nombre", 1).toString(), "Lola");
    // A commit started in code that is refused raises 6160.
    try {
        g.Update();
        FAIL() << "se esperaba el error 6160";
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), grid::ErrorGrid::ActualizacionCancelada);
    }
    rechazar = false;
    g.Update();
    EXPECT_EQ(enBase("Nombre", 1).toString(), "Mia");
    EXPECT_FALSE(g.DataChanged());
}

TEST_F(GridFinca, UnaFilaNuevaEnLaLineaDeAgregarSeInsertaConSusEventos)
{
    DataGrid g;
    g.setAllowAddNew(true);
    g.setDataSource(abrir());
    g.Columns(ColPeso).setDefaultValue(Variant(10.0));
    registrar(g);
    EXPECT_EQ(g.modelo()->rowCount(), 3) << "two rows and the add-new line";

    ASSERT_TRUE(g.setRow(2));
    EXPECT_EQ(g.Row(), g.RecordCount()) << "Row equals the record count on the add-new line";
    EXPECT_TRUE(g.Bookmark().esNull());
    g.setCol(ColNombre);
    eventos.clear();
    ASSERT_TRUE(g.editarCelda(ColNombre, 'N'));
    ASSERT_TRUE(g.terminarCelda(Variant("Nueva")));
    EXPECT_EQ(g.Columns(ColPeso).Value().toDouble(), 10.0) << "a new row starts with the default values";
    int idNuevo = 0;
    QObject::connect(&g, &DataGrid::AfterInsert, [&] { idNuevo = static_cast<int>(g.Columns("IDPrueba").Value().toLong()); });
    ASSERT_TRUE(g.confirmarFila());

    EXPECT_EQ(eventos, QStringList({"OnAddNew", "BeforeColEdit 1", "BeforeColUpdate 1", "AfterColUpdate 1",
                                    "AfterColEdit 1", "BeforeUpdate", "AfterUpdate", "AfterInsert"}));
    EXPECT_EQ(filasEnBase(), 3);
    EXPECT_GT(idNuevo, 2) << "the key the table numbered is read back into the row";
    EXPECT_EQ(enBase("Peso", idNuevo).toDouble(), 10.0);
    EXPECT_EQ(g.RecordCount(), 3);
    EXPECT_EQ(g.modelo()->rowCount(), 4);
}

TEST_F(GridFinca, UnaFilaNuevaSinCambiosNoSeEscribe)
{
    DataGrid g;
    g.setAllowAddNew(true);
    g.setDataSource(abrir());
    bool beforeUpdate = false;
    QObject::connect(&g, &DataGrid::BeforeUpdate, [&](bool&) { beforeUpdate = true; });
    g.setRow(2);
    ASSERT_TRUE(g.editarCelda(ColNombre));
    g.cancelarEdicion();
    EXPECT_TRUE(g.setRow(0));
    EXPECT_FALSE(beforeUpdate);
    EXPECT_EQ(filasEnBase(), 2);
}

TEST_F(GridFinca, EscapeAbandonaLaCeldaYLuegoLaFila)
{
    DataGrid g;
    g.setDataSource(abrir());
    g.editarCelda(ColNombre);
    g.terminarCelda(Variant("Uno"));
    g.editarCelda(ColPeso);
    g.cancelarEdicion();
    EXPECT_EQ(g.estado(), DataGrid::Estado::FilaModificada);
    EXPECT_EQ(g.Columns(ColNombre).Value().toString(), "Uno");
    g.cancelarEdicion();
    EXPECT_EQ(g.estado(), DataGrid::Estado::Inactivo);
    EXPECT_EQ(g.Columns(ColNombre).Value().toString(), "Lola");
    g.setRow(1);
    EXPECT_EQ(enBase("Nombre", 1).toString(), "Lola");
}

TEST_F(GridFinca, LasColumnasBloqueadasYLaEdicionNoPermitidaNoEmpiezan)
{
    DataGrid g;
    g.setDataSource(abrir());
    g.Columns(ColNombre).setLocked(true);
    EXPECT_FALSE(g.editarCelda(ColNombre));
    bool cancelar = true;
    QObject::connect(&g, &DataGrid::BeforeColEdit, [&](int, int, bool& c) { c = cancelar; });
    EXPECT_FALSE(g.editarCelda(ColPeso));
    cancelar = false;
    g.setAllowUpdate(false);
    EXPECT_FALSE(g.editarCelda(ColPeso));
    // A snapshot of the DAO side is read-only.
    DataGrid soloLectura;
    soloLectura.setDataSource(gBaseDatos->OpenRecordset("SELECT * FROM PruebaGrid"));
    EXPECT_FALSE(soloLectura.editarCelda(ColPeso));
    EXPECT_FALSE(soloLectura.modelo()->flags(soloLectura.modelo()->index(0, ColPeso)) & Qt::ItemIsEditable);
}

TEST_F(GridFinca, LasListasDeValoresTraducenTextoAValor)
{
    DataGrid g;
    g.setDataSource(abrir());
    grid::ValueItems& vi = g.Columns(ColHembra).ValueItems();
    vi.setTranslate(true);
    vi.setPresentation(grid::dbgSortedComboBox);
    vi.Add(Variant(0), "Macho");
    vi.Add(Variant(-1), "Hembra");
    const auto texto = [&](int fila, int col) { return g.modelo()->index(fila, col).data().toString(); };
    EXPECT_EQ(texto(0, ColHembra), "Hembra");
    EXPECT_EQ(texto(1, ColHembra), "Macho");
    EXPECT_EQ(vi.itemsEnLista().front().DisplayValue, "Hembra") << "presentation 3 sorts by text";

    g.setRow(1);
    g.editarCelda(ColHembra);
    ASSERT_TRUE(g.terminarCelda(Variant("Hembra")));
    g.Update();
    EXPECT_EQ(enBase("Hembra", 2).toLong(), -1);
    EXPECT_EQ(g.Columns(ColHembra).Text(), "Hembra");

    // Text that no item has is stored as typed.
    grid::ValueItems& nombres = g.Columns(ColNombre).ValueItems();
    nombres.setTranslate(true);
    nombres.Add(Variant("L"), "Lola larga");
    g.editarCelda(ColNombre);
    g.terminarCelda(Variant("Lola larga"));
    EXPECT_EQ(g.Columns(ColNombre).Value().toString(), "L");
    g.editarCelda(ColNombre);
    g.terminarCelda(Variant("Otra"));
    EXPECT_EQ(g.Columns(ColNombre).Value().toString(), "Otra");
}

TEST_F(GridFinca, UnValorQueNoCabeEnElCampoVaAlEventoError6156)
{
    DataGrid g;
    g.setDataSource(abrir());
    registrar(g);
    int respuesta = 0;
    QObject::connect(&g, &DataGrid::Error, [&](int, int& r) { r = respuesta; });
    const struct {
        int col;
        const char* texto;
    } casos[] = {{ColPeso, "abc"}, {ColFecha, "31/02/2024"}, {ColNombre, "Demasiado largo"}};
    for (const auto& c : casos) {
        eventos.clear();
        ASSERT_TRUE(g.editarCelda(c.col));
        EXPECT_FALSE(g.terminarCelda(Variant(c.texto))) << c.texto;
        EXPECT_TRUE(eventos.contains("Error 6156")) << c.texto;
        EXPECT_FALSE(g.DataChanged());
    }
    EXPECT_TRUE(dialogs::Guion::preguntas().empty()) << "response 0 keeps the grid silent";
    // With the default response the grid shows the failure.
    respuesta = 1;
    g.editarCelda(ColPeso);
    g.terminarCelda(Variant("x"));
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 1u);
    // A date typed in the program's form is taken.
    g.editarCelda(ColFecha);
    ASSERT_TRUE(g.terminarCelda(Variant("15/03/2024")));
    g.Update();
    EXPECT_EQ(enBase("Fecha", 1).toDate(), Fecha::crear(2024, 3, 15));
}

TEST_F(GridFinca, UnaFilaQueLaBaseRechazaQuedaSinGuardarConError6160)
{
    DataGrid g;
    g.setDataSource(abrir());
    registrar(g);
    int respuesta = 0;
    QObject::connect(&g, &DataGrid::Error, [&](int, int& r) { r = respuesta; });
    g.editarCelda(ColNombre);
    g.terminarCelda(Variant("TORO"));
    EXPECT_FALSE(g.setRow(1));
    EXPECT_TRUE(eventos.contains("Error 6160"));
    EXPECT_FALSE(eventos.contains("AfterUpdate"));
    EXPECT_EQ(g.ultimoNumeroError(), NumError::ValorDuplicado);
    EXPECT_TRUE(g.DataChanged());
    EXPECT_EQ(g.Row(), 0);
    // From code the refusal raises 6160.
    try {
        g.Update();
        FAIL();
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), 6160);
    }
    // Mended, the row is written.
    g.editarCelda(ColNombre);
    g.terminarCelda(Variant("Tora"));
    EXPECT_TRUE(g.setRow(1));
    EXPECT_EQ(enBase("Nombre", 1).toString(), "Tora");
}

TEST_F(GridFinca, BorrarUnaFilaPasaPorBeforeDeleteYLaQuitaDeLaBase)
{
    DataGrid g;
    g.setAllowDelete(true);
    g.setDataSource(abrir());
    registrar(g);
    bool cancelar = true;
    QObject::connect(&g, &DataGrid::BeforeDelete, [&](bool& c) { c = cancelar; });
    EXPECT_FALSE(g.eliminarFila());
    EXPECT_EQ(filasEnBase(), 2);
    cancelar = false;
    EXPECT_TRUE(g.eliminarFila());
    EXPECT_EQ(filasEnBase(), 1);
    EXPECT_TRUE(enBase("Nombre", 1).esNull());
    EXPECT_EQ(g.RecordCount(), 1);
    EXPECT_EQ(g.Columns(ColNombre).Value().toString(), "Toro");
    EXPECT_EQ(eventos.filter("Delete"), QStringList({"BeforeDelete", "BeforeDelete", "AfterDelete"}));
}

TEST_F(GridFinca, LasColumnasSinCampoSePidenConUnboundColumnFetch)
{
    DataGrid g;
    g.setDataSource(abrir());
    grid::Column& c = g.ColumnsAdd(-1);
    EXPECT_FALSE(c.Visible()) << "a column added from code starts hidden";
    c.setCaption("Calculada");
    c.setVisible(true);
    QObject::connect(&g, &DataGrid::UnboundColumnFetch, [&](int marca, int col, Variant& v) {
        v = Variant(QString("fila %1 col %2").arg(marca).arg(col));
    });
    const int col = g.ColumnsCount() - 1;
    EXPECT_EQ(g.modelo()->index(1, col).data().toString(), QString("fila %1 col %2").arg(g.modelo()->marca(1)).arg(col));
    EXPECT_EQ(g.modelo()->headerData(col, Qt::Horizontal).toString(), "Calculada");
}

TEST_F(GridFinca, ConservarLasColumnasMantieneElDisenoAlVolverAEnlazar)
{
    DataGrid g;
    g.setDataSource(abrir());
    g.Columns(ColNombre).setCaption("Nombre del animal");
    g.Columns(ColPeso).setNumberFormat("0.00");
    g.Columns(0).setVisible(false);
    g.HoldFields();
    g.setDataSource(abrir());
    EXPECT_EQ(g.Columns(ColNombre).Caption(), "Nombre del animal");
    EXPECT_TRUE(g.isColumnHidden(0));
    EXPECT_EQ(g.modelo()->index(0, ColPeso).data().toString(), "120.50");
    g.ClearFields();
    g.setDataSource(abrir());
    EXPECT_EQ(g.Columns(ColNombre).Caption(), "Nombre");
}

TEST_F(GridFinca, ReReadLeeLaBaseOtraVezYDescartaLaEdicion)
{
    DataGrid g;
    g.setDataSource(abrir());
    g.editarCelda(ColNombre);
    g.terminarCelda(Variant("Zeta"));
    conexion()->ejecutar("INSERT INTO PruebaGrid (Nombre) VALUES ('Tercera')");
    g.ReRead();
    EXPECT_FALSE(g.DataChanged());
    EXPECT_EQ(g.RecordCount(), 3);
    EXPECT_EQ(g.Columns(ColNombre).Value().toString(), "Lola");
}

TEST_F(GridFinca, EditarDesdeElTecladoPasaPorLaMaquinaDeEstados)
{
    DataGrid g;
    g.setDataSource(abrir());
    registrar(g);
    g.resize(600, 300);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    g.setFocus();
    g.setCurrentIndex(g.modelo()->index(0, ColNombre));
    eventos.clear();
    QTest::keyClick(&g, Qt::Key_F2);
    auto* editor = g.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "Rita");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g.Columns(ColNombre).Value().toString(), "Rita");
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(enBase("Nombre", 1).toString(), "Rita");
    EXPECT_EQ(eventos.mid(0, 6), QStringList({"BeforeColEdit 1", "BeforeColUpdate 1", "AfterColUpdate 1",
                                              "AfterColEdit 1", "BeforeUpdate", "AfterUpdate"}));
}

namespace {
QStringList avisosProbador;
void guardarAviso(QtMsgType, const QMessageLogContext& contexto, const QString& texto)
{
    if (contexto.category && QByteArray(contexto.category) == "qt.modeltest")
        avisosProbador << texto;
}
} // namespace

TEST_F(GridFinca, LosModelosPasanElProbadorDeModelosDeQt)
{
    avisosProbador.clear();
    const QtMessageHandler anterior = qInstallMessageHandler(guardarAviso);
    auto rs = abrir();
    grid::RecordsetModel m(rs);
    QAbstractItemModelTester probador(&m, QAbstractItemModelTester::FailureReportingMode::Warning);
    m.setPermiteAgregar(true);
    m.asignar(2, ColNombre, Variant("Nueva"));
    m.escribirPendiente();
    m.asignar(0, ColPeso, Variant(1.0));
    m.descartarPendiente();
    m.agregarColumna(1);
    m.quitarColumna(1);
    m.eliminar(0);
    m.setPermiteAgregar(false);
    m.asignar(m.filasDatos(), ColNombre, Variant("Sin linea"));
    m.descartarPendiente();
    m.releer();
    EXPECT_EQ(m.filasDatos(), 2);

    auto arreglo = std::make_shared<grid::XArrayDB>(0, 2, 0, 1);
    grid::ArrayModel a(arreglo);
    QAbstractItemModelTester probadorArreglo(&a, QAbstractItemModelTester::FailureReportingMode::Warning);
    a.setPermiteAgregar(true);
    a.asignar(3, 1, Variant("x"));
    a.escribirPendiente();
    a.eliminar(0);
    EXPECT_EQ(arreglo->Count(1), 3);
    EXPECT_EQ(arreglo->Value(2, 1).toString(), "x");
    qInstallMessageHandler(anterior);
    EXPECT_TRUE(avisosProbador.isEmpty()) << avisosProbador.join('\n').toStdString();
}

TEST(XArrayDB, RedimensionarConservaLasCeldasComunes)
{
    grid::XArrayDB a(0, 1, 0, 1);
    a.setValue(0, 0, Variant(1));
    a.setValue(1, 1, Variant(4));
    a.ReDim(0, 2, 0, 2);
    EXPECT_EQ(a.Value(0, 0).toLong(), 1);
    EXPECT_EQ(a.Value(1, 1).toLong(), 4);
    EXPECT_TRUE(a.Value(2, 2).esEmpty());
    a.ReDim(1, 1, 0, 0);
    EXPECT_EQ(a.Count(1), 1);
    EXPECT_TRUE(a.Value(1, 0).esEmpty());
    try {
        a.Value(0, 0);
        FAIL();
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), NumError::IndiceFueraDeRango);
    }
}

TEST(XArrayDB, UnaGrillaSobreElArregloLoEditaYLoAmplia)
{
    auto arreglo = std::make_shared<grid::XArrayDB>(0, 1, 0, 1);
    arreglo->setValue(0, 0, Variant("a"));
    DataGrid g;
    g.setAllowAddNew(true);
    g.setArray(arreglo);
    ASSERT_EQ(g.ColumnsCount(), 2);
    g.editarCelda(1);
    g.terminarCelda(Variant("b"));
    g.setRow(2);
    EXPECT_EQ(arreglo->Value(0, 1).toString(), "b");
    g.editarCelda(0);
    g.terminarCelda(Variant("c"));
    g.Update();
    EXPECT_EQ(arreglo->Count(1), 3);
    EXPECT_EQ(arreglo->Value(2, 0).toString(), "c");
}

TEST(FormatoCelda, PatronesDeNumeroYFecha)
{
    const struct {
        Variant valor;
        const char* formato;
        const char* esperado;
    } casos[] = {
        {Variant(3), "###0.0#", "3.0"},         {Variant(2.456), "###0.0#", "2.46"},
        {Variant(1234567.891), "#,##0", "1,234,568"}, {Variant(-0.5), "0.00", "-0.50"},
        {Variant(12.0), "Currency", "12.00"},   {Variant(Fecha::crear(2024, 3, 5)), "dd/MM/yyyy", "05/03/2024"},
        {Variant::null(), "0.00", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(grid::formatear(c.valor, c.formato), QString(c.esperado)) << c.formato;
    EXPECT_TRUE(grid::mismoValor(Variant(true), Variant(-1)));
    EXPECT_FALSE(grid::mismoValor(Variant::null(), Variant(QString())));
}

TEST_F(GridFinca, UnValorQueNoCabeLlegaEscritoABeforeColUpdateQuePuedeRechazarloOReemplazarlo)
{
    DataGrid g;
    g.setDataSource(abrir());
    registrar(g);
    QObject::connect(&g, &DataGrid::Error, [](int, int& r) { r = 0; });
    Variant visto;
    std::function<void(bool&)> decidir;
    QObject::connect(&g, &DataGrid::BeforeColUpdate, [&](int col, const Variant&, bool& cancel) {
        visto = g.Columns(col).Value();
        decidir(cancel);
    });
    // The window's own check refuses it: no grid error, the old value stays.
    decidir = [](bool& cancel) { cancel = true; };
    ASSERT_TRUE(g.editarCelda(ColFecha));
    EXPECT_FALSE(g.terminarCelda(Variant("ayer")));
    EXPECT_EQ(visto.tipo(), Variant::Tipo::String);
    EXPECT_EQ(visto.toString(), "ayer");
    EXPECT_FALSE(eventos.contains("Error 6156"));
    EXPECT_FALSE(g.DataChanged());
    // The check puts a value of its own in the cell: that one is converted and kept.
    decidir = [&](bool&) { g.Columns(ColPeso).setValue(Variant("42")); };
    ASSERT_TRUE(g.editarCelda(ColPeso));
    EXPECT_TRUE(g.terminarCelda(Variant("muchos")));
    EXPECT_DOUBLE_EQ(g.Columns(ColPeso).Value().toDouble(), 42.0);
    EXPECT_EQ(g.Columns(ColPeso).Value().tipo(), Variant::Tipo::Double);
    // Let through as it is, it still does not fit: error 6156 and the old value.
    decidir = [](bool&) {};
    eventos.clear();
    ASSERT_TRUE(g.editarCelda(ColPeso));
    EXPECT_FALSE(g.terminarCelda(Variant("pesado")));
    EXPECT_TRUE(eventos.contains("Error 6156"));
    EXPECT_FALSE(eventos.contains("AfterColUpdate 2"));
    EXPECT_DOUBLE_EQ(g.Columns(ColPeso).Value().toDouble(), 42.0);
}

TEST_F(GridFinca, UnaFilaQueBeforeUpdateDescartaNoSeEscribeNiAvisaDespues)
{
    DataGrid g;
    g.setAllowAddNew(true);
    g.setDataSource(abrir());
    registrar(g);
    QObject::connect(&g, &DataGrid::BeforeUpdate, [&](bool&) { g.ReRead(); });
    g.setRow(g.RecordCount());
    ASSERT_TRUE(g.editarCelda(ColNombre));
    ASSERT_TRUE(g.terminarCelda(Variant("Nueva")));
    eventos.clear();
    EXPECT_NO_THROW(g.Update());
    EXPECT_EQ(eventos, QStringList{"BeforeUpdate"});
    EXPECT_EQ(filasEnBase(), 2);
    EXPECT_FALSE(g.DataChanged());
}

TEST_F(GridFinca, BeforeInsertPuedeImpedirUnaFilaNuevaYKeyPressTragarseUnaTecla)
{
    DataGrid g;
    g.setAllowAddNew(true);
    g.setDataSource(abrir());
    bool impedir = true;
    int inserciones = 0;
    QObject::connect(&g, &DataGrid::BeforeInsert, [&](bool& cancel) {
        ++inserciones;
        cancel = impedir;
    });
    g.setRow(g.RecordCount());
    EXPECT_FALSE(g.editarCelda(ColNombre));
    EXPECT_FALSE(g.AddNewMode() && g.DataChanged());
    impedir = false;
    EXPECT_TRUE(g.editarCelda(ColNombre));
    EXPECT_EQ(inserciones, 2);
    g.cancelarEdicion();

    std::vector<int> teclas;
    QObject::connect(&g, &DataGrid::KeyPress, [&](int& tecla) {
        teclas.push_back(tecla);
        if (tecla == 'x')
            tecla = 0;
    });
    g.resize(600, 300);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    g.setRow(0);
    QTest::keyClick(&g, Qt::Key_X);
    EXPECT_EQ(g.findChild<QLineEdit*>(), nullptr) << "a swallowed key starts no edit";
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(teclas, (std::vector<int>{'x', 13}));
}
