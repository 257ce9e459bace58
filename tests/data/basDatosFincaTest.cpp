// Farm lookups and pick lists: latest farrowing, animals present today, the portal address of
// the template farm file, the combo loaders, and the creation of list entries from a typed text.
#include "FincaPrueba.h"

#include "data/basDatosFinca.h"
#include "data/basDatosListas.h"
#include "data/basDatosLotes.h"
#include "data/ModoIdentificacion.h"
#include "platform/controls/IListaItems.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/settings/Instalacion.h"

#include <QFile>

using dialogs::Guion;

namespace {

const QString PreguntaTratamiento =
    "Si desea crear un evento, oprima SI.\r\nSi desea crear un insumo, oprima NO.\r\nCancelar para Salir.";

// A pick list without a window: the entries, their item data and the selection.
class ListaPrueba : public controls::IListaItems {
public:
    void Clear() override { m_items.clear(); m_sel = -1; }
    void AddItem(const QString& texto, int posicion = -1) override
    {
        m_nuevo = posicion < 0 ? static_cast<int>(m_items.size()) : posicion;
        m_items.insert(m_items.begin() + m_nuevo, {texto, 0});
    }
    void RemoveItem(int indice) override { m_items.erase(m_items.begin() + indice); }
    int ListCount() const override { return static_cast<int>(m_items.size()); }
    QString List(int indice) const override { return m_items.at(indice).first; }
    int ItemData(int indice) const override { return m_items.at(indice).second; }
    void setItemData(int indice, int valor) override { m_items.at(indice).second = valor; }
    int NewIndex() const override { return m_nuevo; }
    int ListIndex() const override { return m_sel; }
    void setListIndex(int indice) override { m_sel = indice; }
    QString Text() const override { return m_sel >= 0 ? List(m_sel) : QString(); }

private:
    std::vector<std::pair<QString, int>> m_items;
    int m_nuevo = -1;
    int m_sel = -1;
};

class BasDatosFincaTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        gFilaInvalida = false;
        gTipoIdentificacion = 2;
    }
    void TearDown() override
    {
        gConexionPlantilla.reset();
        gTipoIdentificacion = 2;
        gFilaInvalida = false;
        settings::Instalacion::establecerRuta(QString());
        FincaPrueba::TearDown();
    }
    void animal(int id, const QString& nombre, const Variant& presente = -1, bool pajilla = false)
    {
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Presente, EsPajilla) VALUES (?, ?, ?, ?)",
                             {id, nombre, presente, pajilla});
    }
    void movimiento(const char* tabla, int id, const QDateTime& fecha)
    {
        conexion()->ejecutar(QString("INSERT INTO %1 (IDAnimal, Fecha) VALUES (?, ?)").arg(tabla), {id, fecha});
    }
    int filas(const QString& sql, const db::Parametros& p = {})
    {
        return static_cast<int>(conexion()->valorEscalar(sql, p).toLong());
    }
    QStringList textos(const ListaPrueba& c)
    {
        QStringList l;
        for (int i = 0; i < c.ListCount(); ++i)
            l << c.List(i);
        return l;
    }
    // A grid over an updatable row set with one row, as the supplies grids are.
    std::unique_ptr<grid::DataGrid> grilla()
    {
        conexion()->ejecutar("CREATE TABLE Movimiento (ID INTEGER PRIMARY KEY, Texto VARCHAR(50), IDLista INTEGER)");
        conexion()->ejecutar("INSERT INTO Movimiento (Texto) VALUES ('fila')");
        auto g = std::make_unique<grid::DataGrid>();
        g->setDataSource(gConexionADO->abrirRecordset("SELECT * FROM Movimiento"));
        return g;
    }
};

TEST_F(BasDatosFincaTest, FechaUltimoPartoHastaElDiaDado)
{
    const auto parto = [&](int id, int parto, const Variant& fecha) {
        conexion()->ejecutar("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (?, ?, ?)", {id, parto, fecha});
    };
    parto(5, 0, Variant::null());
    parto(5, 1, Fecha::crear(2023, 1, 10));
    parto(5, 2, Fecha::crear(2024, 3, 1, 15, 30));
    parto(6, 1, Fecha::crear(2024, 6, 1));
    // A farrowing at any time of the given day counts.
    EXPECT_EQ(basDatos::FechaUltimoParto(5, Fecha::crear(2024, 3, 1)), Fecha::crear(2024, 3, 1, 15, 30));
    EXPECT_EQ(basDatos::FechaUltimoParto(5, Fecha::crear(2024, 2, 29, 23, 59)), Fecha::crear(2023, 1, 10));
    // Only later farrowings, or none: the zero date.
    EXPECT_EQ(basDatos::FechaUltimoParto(6, Fecha::crear(2024, 5, 31)), Fecha::crear(1899, 12, 30));
    EXPECT_EQ(basDatos::FechaUltimoParto(7, Fecha::crear(2024, 5, 31)), Fecha::crear(1899, 12, 30));
}

TEST_F(BasDatosFincaTest, TotalAnimalesPresentesHoy)
{
    const QDateTime hoy = Fecha::hoy();
    const QDateTime ayer = hoy.addDays(-1);
    animal(1, "entra y sigue");
    movimiento("EntradaAnimales", 1, ayer.addDays(-10));
    animal(2, "entra y sale el mismo dia");
    movimiento("EntradaAnimales", 2, hoy.addSecs(8 * 3600));
    movimiento("SalidaAnimales", 2, hoy.addSecs(9 * 3600));
    animal(3, "sale ayer y vuelve hoy");
    movimiento("EntradaAnimales", 3, ayer.addDays(-30));
    movimiento("SalidaAnimales", 3, ayer);
    movimiento("EntradaAnimales", 3, hoy.addSecs(10 * 3600));
    animal(4, "pajilla", -1, true);
    movimiento("EntradaAnimales", 4, ayer);
    animal(5, "solo entrada futura");
    movimiento("EntradaAnimales", 5, hoy.addDays(1));
    animal(6, "salio");
    movimiento("EntradaAnimales", 6, ayer.addDays(-5));
    movimiento("SalidaAnimales", 6, ayer);
    animal(7, "sin entrada");
    animal(8, "salida futura");
    movimiento("EntradaAnimales", 8, ayer);
    movimiento("SalidaAnimales", 8, hoy.addDays(2));
    EXPECT_EQ(basDatos::TotalAnimales(), "3");   // 1, 3 and 8
}

TEST_F(BasDatosFincaTest, DireccionDelPortalDesdeLaPlantillaOLaInstalacion)
{
    crearFinca("pFinca.bkp");   // the program folder's template
    const QString ini = carpeta() + "/Hatoris.ini";
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Servicios]\r\nPortalMultifinca = https://portal.example/\r\n");
    f.close();
    settings::Instalacion::establecerRuta(ini);
    settings::Instalacion::recargar();

    // No row in the template: the installation's portal; a connection opened here is closed again.
    basDatos::CargarURLMultifinca();
    EXPECT_EQ(gUrlPortalMultifinca, "https://portal.example/multifinca/carga");
    ASSERT_TRUE(gConexionPlantilla);
    EXPECT_FALSE(gConexionPlantilla->abierta());

    // An open connection is used and left open.
    gConexionPlantilla = std::make_shared<db::ConexionADO>(db::Conexion::abrir(carpeta() + "/pFinca.bkp", QString()));
    gConexionPlantilla->Execute("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('URLMultifinca', 'https://otro.example/carga')");
    basDatos::CargarURLMultifinca();
    EXPECT_EQ(gUrlPortalMultifinca, "https://otro.example/carga");
    EXPECT_TRUE(gConexionPlantilla->abierta());

    // A row without a value goes to the handler; ignoring it keeps the address.
    gConexionPlantilla->Execute("UPDATE ParametrosVarios SET Valor = NULL WHERE Nombre = 'URLMultifinca'");
    Guion::responder(dialogs::vbIgnore);
    basDatos::CargarURLMultifinca();
    EXPECT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(gUrlPortalMultifinca, "https://otro.example/carga");
}

TEST_F(BasDatosFincaTest, ComboPorColumnasAgregaSinLimpiar)
{
    for (const char* t : {"Ceba", "Cría", "Descarte"})
        conexion()->ejecutar("INSERT INTO ListaPreventiva (DescripcionTratamiento, Activo) VALUES (?, ?)",
                             {QString(t), QString(t) == "Descarte" ? 0 : -1});
    ListaPrueba c;
    basDatos::CargarComboPorColumnas("ListaPreventiva", 0, 1, "DescripcionTratamiento DESC", "Activo = -1", c);
    basDatos::CargarComboPorColumnas("ListaPreventiva", 0, 1, "DescripcionTratamiento DESC", "Activo = -1", c);
    EXPECT_EQ(textos(c), QStringList({"Cría", "Ceba", "Cría", "Ceba"}));
    EXPECT_EQ(c.ItemData(1), filas("SELECT IDPreventiva FROM ListaPreventiva WHERE DescripcionTratamiento = 'Ceba'"));
    basDatos::CargarComboPorColumnas("ListaPreventiva", 0, 1, "", "", c);
    EXPECT_EQ(c.ListCount(), 7);
}

TEST_F(BasDatosFincaTest, IdentificacionesPorNombreOPorNumero)
{
    animal(30, "Rosa");
    animal(12, "Aurora", 0);
    ListaPrueba c;
    c.AddItem("vieja");
    basDatos::LeeIdentificaciones(c, true);
    EXPECT_EQ(textos(c), QStringList({"                 (Nuevo)", "[Aurora  NP]", "Rosa"}));
    EXPECT_EQ(c.ItemData(0), 0);
    EXPECT_EQ(c.ItemData(1), 12);
    EXPECT_EQ(c.ItemData(2), 30);

    gTipoIdentificacion = 1;
    basDatos::LeeIdentificaciones(c, false);
    EXPECT_EQ(textos(c), QStringList({"12", "30"}));
    EXPECT_EQ(c.ItemData(1), 30);
}

TEST_F(BasDatosFincaTest, EventoOInsumoDesdeUnCombo)
{
    const auto tratamientos = [&](const QString& d) {
        return filas("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = ?", {d});
    };
    ListaPrueba c;
    // An empty text asks nothing.
    EXPECT_EQ(basDatos::CrearEventoInsumoCombo("", c, "ListaPreventiva", "IDPreventiva", "DescripcionTratamiento"), 0);
    EXPECT_TRUE(Guion::preguntas().empty());

    // Cancel creates nothing and marks the row invalid.
    Guion::responder(dialogs::vbCancel);
    EXPECT_EQ(basDatos::CrearEventoInsumoCombo("Ivermectina", c, "ListaPreventiva", "IDPreventiva", "DescripcionTratamiento"),
              2);
    EXPECT_TRUE(gFilaInvalida);
    EXPECT_EQ(tratamientos("Ivermectina"), 0);
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto, PreguntaTratamiento);
    EXPECT_EQ(Guion::preguntas()[0].titulo, "Tipo de tratamiento");
    EXPECT_EQ(Guion::preguntas()[0].estilo, dialogs::vbYesNoCancel);

    // Yes: a treatment, even when one with that text exists; the combo is reloaded and selects it.
    conexion()->ejecutar("INSERT INTO ListaPreventiva (DescripcionTratamiento) VALUES ('Hierro')");
    Guion::responder(dialogs::vbYes);
    EXPECT_EQ(basDatos::CrearEventoInsumoCombo("hierro", c, "ListaPreventiva", "IDPreventiva", "DescripcionTratamiento"), 6);
    EXPECT_EQ(tratamientos("Hierro"), 2);
    EXPECT_EQ(c.ListCount(), 2);
    EXPECT_EQ(c.Text().toLower(), "hierro");
    EXPECT_EQ(filas("SELECT count(*) FROM ListaElementos"), 0);

    // No: a treatment and its supply element.
    Guion::responder(dialogs::vbNo);
    EXPECT_EQ(basDatos::CrearEventoInsumoCombo("Vitamina AD", c, "ListaPreventiva", "IDPreventiva", "DescripcionTratamiento"),
              7);
    EXPECT_EQ(tratamientos("Vitamina AD"), 1);
    EXPECT_EQ(filas("SELECT count(*) FROM ListaElementos WHERE Descripcion = 'Vitamina AD'"), 1);
    EXPECT_EQ(c.Text(), "Vitamina AD");
    EXPECT_EQ(c.ItemData(c.ListIndex()),
              filas("SELECT IDPreventiva FROM ListaPreventiva WHERE DescripcionTratamiento = 'Vitamina AD'"));
}

TEST_F(BasDatosFincaTest, EventoOInsumoDesdeUnaCeldaDeLaGrilla)
{
    auto g = grilla();
    const int col = 2;

    // No on a supply column: treatment and element; the newest element goes to the list and the cell.
    Guion::responder(dialogs::vbNo);
    basDatos::CrearEventoInsumoGrillaCnFinca(*g, "Desparasitante", col, false);
    const int elemento = filas("SELECT IDElemento FROM ListaElementos WHERE Descripcion = 'Desparasitante'");
    ASSERT_GT(elemento, 0);
    EXPECT_EQ(filas("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Desparasitante'"), 1);
    ASSERT_EQ(g->Columns(col).ValueItems().Count(), 1);
    EXPECT_EQ(g->Columns(col).ValueItems().Item(0).Value.toLong(), elemento);
    EXPECT_EQ(g->Columns(col).ValueItems().Item(0).DisplayValue, "Desparasitante");
    EXPECT_EQ(g->Columns(col).Value().toLong(), elemento);

    // Yes on a treatment column: the treatment only, offered in the list and put in the cell.
    Guion::responder(dialogs::vbYes);
    basDatos::CrearEventoInsumoGrillaCnFinca(*g, "Antibiótico", col, true);
    const int tratamiento = filas("SELECT IDPreventiva FROM ListaPreventiva WHERE DescripcionTratamiento = 'Antibiótico'");
    EXPECT_EQ(g->Columns(col).ValueItems().Count(), 2);
    EXPECT_EQ(g->Columns(col).Value().toLong(), tratamiento);

    // Yes on a supply column: no supply was made, so no other supply's id reaches the cell.
    Guion::responder(dialogs::vbYes);
    basDatos::CrearEventoInsumoGrillaCnFinca(*g, "Solo evento", col, false);
    EXPECT_EQ(filas("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = 'Solo evento'"), 1);
    EXPECT_EQ(filas("SELECT count(*) FROM ListaElementos"), 1);
    EXPECT_EQ(g->Columns(col).ValueItems().Count(), 2);
    EXPECT_EQ(g->Columns(col).Value().toLong(), tratamiento);

    // Cancel, also for an empty text: the row is marked invalid.
    Guion::responder(dialogs::vbCancel);
    basDatos::CrearEventoInsumoGrillaCnFinca(*g, "", col, false);
    EXPECT_TRUE(gFilaInvalida);
    EXPECT_EQ(Guion::preguntas().size(), 4u);
}

// The treatment and its supply are one action: a supply that cannot be made, from a combo (DAO
// side) or a grid cell (ADO side), leaves no treatment behind when the user leaves.
TEST_F(BasDatosFincaTest, UnInsumoQueNoSePuedeCrearDeshaceSuTratamiento)
{
    conexion()->ejecutar("CREATE TRIGGER sinInsumos BEFORE INSERT ON ListaElementos BEGIN SELECT RAISE(ABORT, 'no'); END");
    auto g = grilla();
    ListaPrueba c;
    for (const bool desdeGrilla : {false, true}) {
        Guion::limpiar();
        Guion::responder(dialogs::vbNo);    // a supply
        Guion::responder(dialogs::vbAbort); // to the failure
        if (desdeGrilla)
            basDatos::CrearEventoInsumoGrillaCnFinca(*g, "Vitamina AD", 2, false);
        else
            basDatos::CrearEventoInsumoCombo("Vitamina AD", c, "ListaPreventiva", "IDPreventiva", "DescripcionTratamiento");
        EXPECT_EQ(Guion::preguntas().size(), 2u) << desdeGrilla;
        EXPECT_EQ(filas("SELECT count(*) FROM ListaPreventiva"), 0) << desdeGrilla;
        EXPECT_EQ(filas("SELECT count(*) FROM ListaElementos"), 0) << desdeGrilla;
    }
    EXPECT_EQ(g->Columns(2).ValueItems().Count(), 0);
    EXPECT_EQ(c.ListCount(), 0);
}

TEST_F(BasDatosFincaTest, UltimoItemDeMasDe16BitsEsDesbordamiento)
{
    auto g = grilla();
    conexion()->ejecutar("INSERT INTO ListaElementos (IDElemento, Descripcion) VALUES (40000, 'Grande')");
    Guion::responder(dialogs::vbIgnore);
    EXPECT_EQ(basDatos::AgregarUltimoItemGrilla("ListaElementos", 2, 0, 1, *g, "IDElemento"), 0);
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto, "Error en los Datos Ingresados por el Usuario.");
    EXPECT_EQ(filas("SELECT Numero FROM RegistroErrores"), 6);
}

TEST_F(BasDatosFincaTest, ListaNuevaDesdeUnaCelda)
{
    auto g = grilla();
    const int col = 1;   // the cell holds the typed text
    g->Columns(col).setValue("Venta a vecino");

    Guion::responder(dialogs::vbNo);
    basDatos::CrearListaNueva(7, "el motivo de salida", "Venta a vecino", *g, col);
    EXPECT_EQ(filas("SELECT count(*) FROM ListaMotivosSalida WHERE NombreMotivo = 'Venta a vecino'"), 0);
    EXPECT_EQ(g->Columns(col).Value().toString(), "Venta a vecino");
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].texto, "¿Está seguro que desea crear el motivo de salida Venta a vecino?");
    EXPECT_EQ(Guion::preguntas()[0].estilo, dialogs::vbYesNo);

    Guion::responder(dialogs::vbYes);
    basDatos::CrearListaNueva(7, "el motivo de salida", "Venta a vecino", *g, col);
    const int id = filas("SELECT IDMotivoSalida FROM ListaMotivosSalida WHERE NombreMotivo = 'Venta a vecino'");
    ASSERT_GT(id, 0);
    EXPECT_EQ(g->Columns(col).Value().toLong(), id);
    EXPECT_EQ(g->Columns(col).ValueItems().Count(), 1);
}

TEST_F(BasDatosFincaTest, ComboDeLotesMarcaSoloLaFechaCero)
{
    // A closing date held as the zero date is marked; no closing date, or a real one, shows the
    // name alone. Ordered by name on either connection.
    const auto lote = [&](const QString& nombre, const Variant& fin) {
        conexion()->ejecutar("INSERT INTO Lote (Nombre, FechaFin) VALUES (?, ?)", {nombre, fin});
        return filas("SELECT max(IDLote) FROM Lote");
    };
    const int cero = lote("Cero", Fecha::crear(1899, 12, 30));
    const int abierto = lote("Abierto", Variant::null());
    const int cerrado = lote("Bcerrado", Fecha::crear(2024, 5, 1));
    for (int tipo : {0, 1}) {
        ListaPrueba c;
        c.AddItem("vieja");
        basDatos::CargarComboLotes(c, true, tipo);
        EXPECT_EQ(textos(c), QStringList({"              (Nuevo)", "Abierto", "Bcerrado", "[Cero  IN]"})) << tipo;
        ASSERT_EQ(c.ListCount(), 4);
        EXPECT_EQ(c.ItemData(0), 0);
        EXPECT_EQ(c.ItemData(1), abierto);
        EXPECT_EQ(c.ItemData(2), cerrado);
        EXPECT_EQ(c.ItemData(3), cero);
        basDatos::CargarComboLotes(c, false, tipo);
        EXPECT_EQ(c.ListCount(), 3) << tipo;
    }
    EXPECT_TRUE(Guion::preguntas().empty());
}

} // namespace
