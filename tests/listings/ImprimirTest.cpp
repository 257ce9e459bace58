// The custom listing page over a small herd grouped by breed and sex and ordered by name, with a
// row limit that splits a group over two tables: pinned to a committed reference page, checked
// as sound HTML, with the ids that the page-click handling reads back and every data text
// escaped. Also the page of an empty work table and the column list without grouping columns.
#include "MotorPrueba.h"

#include "RevisionHtml.h"
#include "common/paginas/frmListado.h"
#include "data/CParametrosVarios.h"
#include "listings/ArchivoListado.h"
#include "listings/CFechasListados.h"
#include "listings/CorridaListado.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Fecha.h"
#include "platform/web/PageView.h"
#include "RevisionDiseno.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QLocale>
#include <QRegularExpression>
#include <tuple>

namespace {

// Eight animals; the Duroc sows fill more than one table at a row limit of 16 (3 rows a table).
const char* Piara =
    "CREATE TABLE Personalizado (Animal TEXT (255), Raza TEXT (255), Sexo TEXT (255), Nombre TEXT (255),"
    " Peso TEXT (255), Fecha TEXT (255));"
    "INSERT INTO Personalizado VALUES"
    " ('1234', 'Duroc', 'H', 'Ana', '100', '2024-01-05'), ('12', 'Duroc', 'H', 'Bea', '90', '2024-02-05'),"
    " ('13', 'Duroc', 'H', 'Cora', '95', '-'), ('14', 'Duroc', 'H', 'Dina', '97', '2024-03-01'),"
    " ('15', 'Duroc', 'M', 'Eros', '120', '2024-01-20'), ('16', 'Landrace', NULL, 'Fifi', '80', '2024-02-10'),"
    " ('17', 'Landrace', 'M', '<b>Gus & ''Hal''</b>', '85', '2024-02-11'), ('18', 'Pietrain', 'M', 'Ivo', '-', '-');";

QString leerPagina()
{
    QFile f(ArchivoListado::ruta());
    f.open(QIODevice::ReadOnly);
    return Cp1252::decodificar(f.readAll());
}

// The page without the two dates that change from run to run (update and print dates).
QString sinFechasDelDia(QString html)
{
    static const QRegularExpression fechas(
        "(Fecha de (?:actualización|impresión) :</TH>\r\n<TD width='50%' align='right'>)[^<]*(</TD>)");
    return html.replace(fechas, "\\1(fecha)\\2");
}

class PaginaPrueba : public MotorPrueba {
protected:
    void SetUp() override
    {
        MotorPrueba::SetUp();
        CFechasListados::Instancia().Init(Fecha::crear(2024, 1, 1), Fecha::crear(2024, 3, 31), Fecha::crear(2024, 3, 31));
        CParametrosVarios::Instancia()->setFilasPorListado("16");
        conexion()->ejecutarScript(Piara);
        gTituloListado = "Cerdas & verracos";
    }

    // As the listing wizard prints it: totals of the shown columns, then the page.
    QString imprimir(const QStringList& agrupamiento, const QStringList& orden)
    {
        gPersonalizado().setAgrupamiento(agrupamiento);
        gPersonalizado().setOrden(orden);
        QString campos = gPersonalizado().ObtenerCamposSinAgrupamiento("Personalizado");
        gPersonalizado().GeneraTablaTotales("Personalizado", campos);
        gPersonalizado().LlenarTotales(campos);
        gPersonalizado().Imprimir();
        return leerPagina();
    }
};

} // namespace

TEST_F(PaginaPrueba, ListadoAgrupadoEnDosNivelesComoLaReferencia)
{
    const QString html = imprimir({"Raza", "Sexo"}, {"Nombre"});
    EXPECT_EQ(fallasHtml(html), QStringList());

    // Ids read back by the page-click handling: tables in order, rows by the key in twelve
    // digits, totals headings by the shown column from 0.
    static const QRegularExpression tablas("id='tablaDatos(\\d+)'");
    QStringList numeros;
    for (auto it = tablas.globalMatch(html); it.hasNext();)
        numeros << it.next().captured(1);
    EXPECT_EQ(numeros, QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_TRUE(html.contains("<TR id='Animal000000001234'"));
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(html.contains("id='totalColumna" + QString::number(k) + "'")) << k;
    EXPECT_FALSE(html.contains("id='totalColumna3'"));
    // Data texts as character references; markup of the program as it is.
    EXPECT_TRUE(html.contains("<TD><NOBR>&lt;b&gt;Gus &amp; &#39;Hal&#39;&lt;/b&gt;</NOBR></TD>"));
    EXPECT_TRUE(html.contains("<H1>Cerdas &amp; verracos</H1>"));

    const QString referencia = QStringLiteral(DATOS_LISTADOS) + "/ListadoPersonalizado.htm";
    QFile f(referencia);
    const QString obtenido = sinFechasDelDia(html);
    if (!f.open(QIODevice::ReadOnly)) {
        QFile salida(QDir::currentPath() + "/ListadoPersonalizado.htm");
        salida.open(QIODevice::WriteOnly);
        salida.write(Cp1252::codificar(obtenido));
        FAIL() << "falta la página de referencia; la obtenida está en " << salida.fileName().toStdString();
    }
    EXPECT_EQ(obtenido, Cp1252::decodificar(f.readAll()));
}

TEST_F(PaginaPrueba, SinAgrupamientoNiOrden)
{
    const QString html = imprimir({}, {});
    EXPECT_EQ(fallasHtml(html), QStringList());
    EXPECT_TRUE(html.contains("<H2></H2>"));
    // Every column but the key shown, in the table's order, k from 0; 100 / 6 columns = 17.
    EXPECT_TRUE(html.contains("<TH onclick='sortReport(0, \"Cadena\");' width='17%'>Raza</TH>"));
    EXPECT_TRUE(html.contains("<TH onclick='sortReport(4, \"Cadena\");' width='17%'>Fecha</TH>"));
    EXPECT_TRUE(html.contains("<TH width='5.1%'>&nbsp;</TH>"));
    // Three rows a table, no headings, a break between tables and none before the totals.
    EXPECT_EQ(html.count("<TABLE border='1' cellspacing='0' width='90%' class='tablaListado'"), 3);
    EXPECT_EQ(html.count("<HR class='Salto'>"), 2);
    EXPECT_FALSE(html.contains("<H3>"));
}

TEST_F(PaginaPrueba, UnaTablaVaciaYUnFiltroCancelado)
{
    conexion()->ejecutar("DELETE FROM Personalizado");
    gFiltroListado = true;
    const QString html = imprimir({"Raza"}, {});
    EXPECT_EQ(fallasHtml(html), QStringList());
    EXPECT_TRUE(html.contains("<H2> Agrupado por Raza</H2>"));
    EXPECT_TRUE(html.contains("<P> No hay datos para generar el listado</P>"));
    EXPECT_FALSE(html.contains("<TABLE border='1' cellspacing='0' width='90%' class='tablaListado'"));
    EXPECT_FALSE(html.contains("Totales"));
}

TEST_F(PaginaPrueba, ColumnasSinAgrupamiento)
{
    gPersonalizado().setAgrupamiento({"Raza"});
    EXPECT_EQ(gPersonalizado().ObtenerCamposSinAgrupamiento("Personalizado"),
              "\"Animal\", \"Sexo\", \"Nombre\", \"Peso\", \"Fecha\"");
    gPersonalizado().setAgrupamiento({"raza"});   // letter case counts
    EXPECT_TRUE(gPersonalizado().ObtenerCamposSinAgrupamiento("Personalizado").contains("\"Raza\""));
    gPersonalizado().setAgrupamiento({"Animal", "Raza", "Sexo", "Nombre", "Peso", "Fecha"});
    EXPECT_EQ(gPersonalizado().ObtenerCamposSinAgrupamiento("Personalizado"), "");
    EXPECT_EQ(gPersonalizado().ObtenerCamposSinAgrupamiento("NoExiste"), "");
    EXPECT_EQ(gPersonalizado().ObtenerArregloCampos("Personalizado"),
              QStringList({"Animal", "Raza", "Sexo", "Nombre", "Peso", "Fecha"}));
}

TEST_F(PaginaPrueba, LaVentanaDelListadoPersonalizado)
{
    QString todas;
    gPersonalizado().GeneraTablaTotales("Personalizado", todas);
    gPersonalizado().LlenarTotales(todas);
    frmListado* ventana = basListados::MostrarListado(35);
    ASSERT_NE(ventana, nullptr);
    EXPECT_EQ(ventana->windowTitle(), "Personalizado");
    EXPECT_FALSE(ventana->cmdEnviarAGrupo->isHidden());
    // Page windows take their size from the main window's document area.
    ventana->resize(800, 500);
    // The browser reads the page's tables, rows and totals headings by the ids written.
    ASSERT_TRUE(ventana->webListado->esperarCarga());
    QStringList ids;
    for (const web::Elemento& e : ventana->webListado->snapshot())
        if (!e.id.isEmpty())
            ids << e.id;
    EXPECT_TRUE(ids.contains("tablaDatos1") && ids.contains("tablaDatos3") && !ids.contains("tablaDatos4"));
    EXPECT_TRUE(ids.contains("Animal000000001234"));
    EXPECT_TRUE(ids.contains("totalColumna4") && !ids.contains("totalColumna5"));
    EXPECT_TRUE(disenoCorrecto(ventana));
    QDir().mkpath(QDir::currentPath() + "/capturas");
    ventana->grab().save(QDir::currentPath() + "/capturas/frmListado_Personalizado.png");
    delete ventana;
}
