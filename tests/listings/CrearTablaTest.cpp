// Work tables from statements, from the field catalogue over the present lots, from a saved
// user-defined listing and from the series of a chart.
#include "MotorPrueba.h"

#include "common/paginas/frmListado.h"
#include "listings/ArchivoListado.h"
#include "listings/CFechasListados.h"
#include "listings/CGraficaDto.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QApplication>
#include <QFile>
#include <algorithm>

using dialogs::Guion;

namespace {

// Four lots over the period January to June 2024: three present in it (1, 2 and 4; lot 3 closed
// in 2023), lot 2 without data, lot 4 with two data rows. The catalogue: two fields of one table,
// a field of the period, a calculated field, the key itself and a field of a second table.
const char* Lotes =
    "INSERT INTO Lote (IDLote, Nombre, FechaInicio, FechaFin) VALUES"
    " (1, 'Ceba B', '2024-01-10 00:00:00', NULL), (2, 'Ceba A', '2024-02-01 00:00:00', NULL),"
    " (3, 'Ceba C', '2023-01-01 00:00:00', '2023-06-01 00:00:00'), (4, 'Ceba D', '2024-03-01 00:00:00', NULL);"
    "CREATE TABLE DatoLote (IDLote INTEGER, Kilos REAL, Corral TEXT);"
    "INSERT INTO DatoLote VALUES (1, 80.5, 'C1'), (3, 70, 'C9'), (4, 60, 'C2'), (4, 65, 'C3');"
    "CREATE TABLE ColorLote (IDLote INTEGER, Color TEXT);"
    "INSERT INTO ColorLote VALUES (1, 'Rojo'), (3, 'Azul'), (4, 'Verde');"
    "INSERT INTO CampoPersonalizado (IDCampoPersonalizado, Nombre, Tipo, Consulta, Tabla) VALUES"
    " (10, 'Kilos', 'N', 'DatoLote.Kilos', 'DatoLote'), (11, 'Corral', 'C', 'DatoLote.Corral', 'DatoLote'),"
    " (12, 'Días', 'N', 'julianday(fl.Final) - julianday(a.FechaInicio)', ''), (13, 'Sin regla', 'N', '', ''),"
    " (14, 'Clave', 'N', 'a.IDAnimal', ''), (15, 'Lote ID', 'N', 'a.IDLote', ''),"
    " (16, 'Color', 'C', 'ColorLote.Color', 'ColorLote');";

class TablasPrueba : public MotorPrueba {
protected:
    void SetUp() override
    {
        MotorPrueba::SetUp();
        CFechasListados::Instancia().Init(Fecha::crear(2024, 1, 1), Fecha::crear(2024, 6, 30), Fecha::crear(2024, 6, 30));
        conexion()->ejecutarScript(Lotes);
    }
};

} // namespace

TEST_F(TablasPrueba, CamposDelCatalogoSobreLosLotesPresentes)
{
    // Unknown ids, the key field and a field id that is no number add no column.
    EXPECT_TRUE(gPersonalizado().CrearTablaPersonalizado({"10", "11", "12", "13", "14", "99", "x"}, false));
    EXPECT_EQ(definicion("Personalizado"),
              QStringList({"Animal TEXT", "Kilos TEXT", "Corral TEXT", "Días TEXT", "Sin regla TEXT"}));
    // Inner joins: lot 2 has no data row and lot 3 is not present; lot 4 gives a row per data row.
    // A calculated field without a rule ends with the missing-value mark.
    auto r = filas("Personalizado");
    std::sort(r.begin(), r.end());
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], QStringList({"1", "80.5", "C1", "172.0", "-"}));
    EXPECT_EQ(r[1], QStringList({"4", "60.0", "C2", "121.0", "-"}));
    EXPECT_EQ(r[2], QStringList({"4", "65.0", "C3", "121.0", "-"}));

    // Two fields of one table join it once; a second table adds its own join.
    EXPECT_TRUE(gPersonalizado().CrearTablaPersonalizado({"16", "10", "11"}, false));
    EXPECT_EQ(filas("Personalizado", "Animal, Color, Kilos").size(), 3u);

    // No list at all.
    EXPECT_FALSE(gPersonalizado().CrearTablaPersonalizado({}, false));
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(TablasPrueba, CopiaTemporalConElNombreDelLote)
{
    gPersonalizado().EliminarTablasPersonalizado();
    EXPECT_TRUE(gPersonalizado().CrearTablaPersonalizadoTemporal({"10"}));
    EXPECT_EQ(definicion("Personalizado"), QStringList({"Animal TEXT", "Lote TEXT", "Kilos TEXT"}));
    EXPECT_EQ(filas("PersonalizadoTmp"), filas("Personalizado"));
    EXPECT_EQ(filas("Personalizado", "Animal, Lote, Kilos", "Animal")[0], QStringList({"1", "Ceba B", "80.5"}));

    // The report wizards restore the work table from the copy.
    conexion()->ejecutar("DELETE FROM Personalizado");
    gPersonalizado().RecargarPersonalizado();
    EXPECT_EQ(filas("Personalizado"), filas("PersonalizadoTmp"));

    // A copy already there makes the second copy fail through the central handler.
    Guion::responder(dialogs::vbIgnore);
    EXPECT_TRUE(gPersonalizado().CrearTablaPersonalizadoTemporal({"10"}));
    EXPECT_EQ(Guion::preguntas().size(), 1u);
}

TEST_F(TablasPrueba, DesdeSentenciasYVistas)
{
    // As text: numbers and dates of the statement in text columns, calculated cells filled.
    EXPECT_TRUE(gPersonalizado().CrearTablaPersonalizadoDesdeSQL(
        "SELECT IDLote AS Animal, FechaInicio AS Inicio, IDLote * 1.5 AS Factor, NULL AS Nada FROM Lote WHERE IDLote < 3"));
    EXPECT_EQ(definicion("Personalizado"),
              QStringList({"Animal TEXT (255)", "Inicio TEXT (255)", "Factor TEXT (255)", "Nada TEXT (255)"}));
    EXPECT_EQ(filas("Personalizado")[0], QStringList({"1", "2024-01-10 00:00:00", "1.5", "-"}));

    // With its own types, after every ";" is taken out of the caller's statement.
    QString sentencia = "SELECT IDLote AS Animal, IDLote * 1.5 AS Factor FROM Lote;";
    EXPECT_TRUE(gPersonalizado().CrearTablaPersonalizadoDeSql(sentencia));
    EXPECT_FALSE(sentencia.contains(';'));
    EXPECT_EQ(conexion()->valorEscalar("SELECT typeof(Factor) FROM Personalizado").toString(), "real");

    // From a view and a condition.
    conexion()->ejecutar("CREATE VIEW vw_Lotes AS SELECT CAST(IDLote AS TEXT) AS Animal, Nombre FROM Lote");
    EXPECT_TRUE(gPersonalizado().CrearTablaPersonalizadoDesdeVista("vw_Lotes", "Nombre LIKE 'Ceba _'"));
    EXPECT_EQ(filas("Personalizado").size(), 4u);
    EXPECT_TRUE(Guion::preguntas().empty());

    // A statement ending in ";" as text, or a view without a condition, fails through the handler.
    Guion::responder(dialogs::vbAbort);
    EXPECT_FALSE(gPersonalizado().CrearTablaPersonalizadoDesdeSQL("SELECT 1 AS Animal;"));
    Guion::responder(dialogs::vbAbort);
    EXPECT_FALSE(gPersonalizado().CrearTablaPersonalizadoDesdeVista("vw_Lotes", ""));
    EXPECT_EQ(Guion::preguntas().size(), 2u);
}

TEST_F(TablasPrueba, DetallesDelInformeSinNombre)
{
    conexion()->ejecutarScript(
        "INSERT INTO PersonalizadoDatos (IDPersonalizadoDatos, Nombre) VALUES (1, 'Guardado'), (2, '');"
        "INSERT INTO PersonalizadoDetalle (IDPersonalizadoDatos) VALUES (1), (2), (2);");
    EXPECT_TRUE(gPersonalizado().EliminarPersonalizadoDetalleTemporal());
    EXPECT_EQ(filas("PersonalizadoDetalle", "IDPersonalizadoDatos"), std::vector<QStringList>({{"1"}}));
    EXPECT_TRUE(gPersonalizado().EliminarPersonalizadoDetalleTemporal());
}

TEST_F(TablasPrueba, ListadoGuardadoDeLotes)
{
    // Fields: Corral grouped (level 1), then Kilos at position 1 and Color at position 2, and the
    // lot's own id, which the key column already holds.
    conexion()->ejecutarScript(
        "INSERT INTO ListadoPersonalizado (IDListadoPersonalizado, Nombre) VALUES (5, 'Pesos');"
        "INSERT INTO CampoListadoPersonalizado (IDListadoPersonalizado, IDCampoPersonalizado, Agrupado, Orden) VALUES"
        " (5, 16, NULL, 2), (5, 10, NULL, 1), (5, 15, NULL, 3), (5, 11, 1, 4);");
    EXPECT_TRUE(gPersonalizado().CrearTablaPersonalizadoFromListado(5, false, 1));
    // Its page shows the projection date, not the period.
    EXPECT_FALSE(gPersonalizado().MostrarPeriodo());
    QString campos;
    gPersonalizado().GeneraTablaTotales("Personalizado", campos);
    gPersonalizado().LlenarTotales(campos);
    gPersonalizado().Imprimir();
    QFile pagina(ArchivoListado::ruta());
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pagina.readAll().contains("Fecha de proyecci"));
    EXPECT_EQ(definicion("Personalizado"), QStringList({"Animal TEXT", "Corral TEXT", "Kilos REAL", "Color TEXT"}));
    // Rows by the lots' names; lot 3 is not present.
    EXPECT_EQ(filas("Personalizado", "Animal"), std::vector<QStringList>({{"1"}, {"4"}, {"4"}}));
    EXPECT_EQ(filas("Personalizado", "Corral", "Corral"),
              std::vector<QStringList>({{"C1"}, {"C2"}, {"C3"}}));

    // With the absent lots, lot 3 is back (lot 2 still lacks data rows), in name order.
    EXPECT_TRUE(gPersonalizado().CrearTablaPersonalizadoFromListado(5, true, 0));
    EXPECT_EQ(filas("Personalizado", "Animal"), std::vector<QStringList>({{"1"}, {"3"}, {"4"}, {"4"}}));

    // A listing without fields lists its lots by name.
    EXPECT_TRUE(gPersonalizado().CrearTablaPersonalizadoFromListado(6, true, 1));
    EXPECT_EQ(filas("Personalizado"),
              std::vector<QStringList>({{"2", "Ceba A"}, {"1", "Ceba B"}, {"3", "Ceba C"}, {"4", "Ceba D"}}));
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(MotorPrueba, SeriesDeUnaGraficaComoListado)
{
    CGraficaDto a{"Lote 1", {{3.0, 12}, {2.5, 10.456}, {Variant::null(), 99}}};
    CGraficaDto b{"Lote 2", {{3.0, 7.5}, {4, 1}}};
    gPersonalizado().CrearTablaPersonalizadoDesdeObjetosGraficaDto({a, b}, "Edad", "Peso");

    EXPECT_EQ(definicion("Personalizado"),
              QStringList({"Peso TEXT (255)", "Edad TEXT (255)", "Lote 1 TEXT (255)", "Lote 2 TEXT (255)"}));
    // x 3 held as a double is 3.0, held as a whole number 4; a series without a value at an x
    // shows "-"; the null x is left out.
    EXPECT_EQ(filas("Personalizado"), std::vector<QStringList>({{"NULL", "3.0", "12.00", "7.50"},
                                                                {"NULL", "2.5", "10.46", "-"},
                                                                {"NULL", "4", "-", "1.00"}}));
    EXPECT_FALSE(existe("PersonalizadoTmp"));
    // Shown as the listing "Series gráficas", its totals filled.
    EXPECT_EQ(filas("Totales").size(), 7u);
    frmListado* ventana = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<frmListado*>(w); l && l->windowTitle() == "Series gráficas")
            ventana = l;
    ASSERT_NE(ventana, nullptr);
    QFile pagina(ArchivoListado::ruta());
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    const QString html = QString::fromLatin1(pagina.readAll());
    // Rows in the order of x as a number.
    EXPECT_LT(html.indexOf("<TD><NOBR>2.5</NOBR></TD>"), html.indexOf("<TD><NOBR>3.0</NOBR></TD>"));
    EXPECT_LT(html.indexOf("<TD><NOBR>3.0</NOBR></TD>"), html.indexOf("<TD><NOBR>4</NOBR></TD>"));
    delete ventana;
}

TEST_F(MotorPrueba, UnTituloDeSerieQueNoSirveDeColumnaSeRechaza)
{
    const std::vector<QString> titulos = {"", "Lote\x01", QString(65, 'x'), "edad"};
    for (const QString& titulo : titulos) {
        Guion::limpiar();
        Guion::responder(dialogs::vbIgnore);
        gPersonalizado().CrearTablaPersonalizadoDesdeObjetosGraficaDto({CGraficaDto{titulo, {{1, 2}}}}, "Edad", "Peso");
        EXPECT_EQ(Guion::preguntas().size(), 1u) << titulo.toStdString();
        EXPECT_FALSE(existe("Personalizado")) << titulo.toStdString();
    }
}
