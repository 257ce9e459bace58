// The page laid out by column descriptors and its totals block: the header rows with their sort
// calls and group headings, the tables split by the rows per page with a break between them,
// the rows keyed by their animal, the alternate identification, the totals rows by position and
// kind, and the cell texts.
#include "FincaPrueba.h"
#include "ImpresionQt.h"
#include "LecturaPagina.h"

#include "data/CParametrosVarios.h"
#include "listings/CListado.h"
#include "listings/basListados.h"
#include "listings/VariablesListado.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Fecha.h"
#include "platform/db/Conexion.h"
#include "platform/fs/AppPaths.h"

#include <QFile>
#include <QLocale>

namespace {

const QString CadenaHtml = CListado::CadenaHtml();
const QString NumeroHtml = CListado::NumeroHtml();

class PaginaDescriptoresTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        gVerIdentAlterna = false;
        filasPorPagina("54");
    }
    void TearDown() override
    {
        gVerIdentAlterna = false;
        CParametrosVarios::NullInstancia();
        FincaPrueba::TearDown();
    }
    void filasPorPagina(const QString& valor)
    {
        conexion()->ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'FilasPorListado'");
        conexion()->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('FilasPorListado', ?)", {valor});
        CParametrosVarios::NullInstancia();
    }
    // A work table of `n` rows: keys from 1, a name and a weight.
    static db::Resultado filas(int n, bool alterna = false)
    {
        db::Resultado r;
        r.columnas = {{"Animal"}, {"Nombre"}};
        if (alterna)
            r.columnas.push_back({"NombreAlterno"});
        r.columnas.push_back({"Peso"});
        for (int i = 1; i <= n; ++i) {
            std::vector<Variant> f{QString::number(i), QStringLiteral("A%1").arg(i)};
            if (alterna)
                f.push_back(QStringLiteral("X%1").arg(i));
            f.push_back(QString::number(10 * i));
            r.filas.push_back(f);
        }
        return r;
    }
    static std::vector<CListadoFilaHtml> simples()
    {
        return {{30, 1, 0, CadenaHtml, "Nombre"}, {20, 1, 0, NumeroHtml, "Peso"}};
    }
    static QString pagina()
    {
        QFile f(fs::AppPaths::enCarpetaPrograma("Informe.htm"));
        f.open(QIODevice::ReadOnly);
        return Cp1252::decodificar(f.readAll());
    }
    // The number of data rows of each data table, in page order.
    static std::vector<int> tablas()
    {
        std::vector<int> r;
        for (const auto& [id, filas] : LecturaPagina(Cp1252::codificar(pagina())).tablas())
            if (id.startsWith("tablaDatos"))
                r.push_back(static_cast<int>(filas.filter("Animal").size()));
        return r;
    }
};

} // namespace

TEST_F(PaginaDescriptoresTest, LasTablasSeCortanPorLasFilasDeCadaPagina)
{
    struct Caso {
        QString limite;
        int filas;
        std::vector<int> tablas;
    };
    const Caso casos[] = {
        {"54", 41, {41}}, {"54", 42, {41, 1}}, {"54", 95, {41, 54}}, {"10", 25, {0, 10, 10, 5}},
        {"0", 3, {0, 1, 1, 1}},      // a limit below 1 still ends: each later table takes a row
        {"ninguno", 2, {2}},         // a limit that is no number is the default
    };
    for (const Caso& c : casos) {
        filasPorPagina(c.limite);
        CListado::ImprimirListadoAnimal("Pesos", filas(c.filas), simples(), false);
        EXPECT_EQ(tablas(), c.tablas) << c.limite.toStdString() << " " << c.filas;
        const QString p = pagina();
        EXPECT_EQ(p.count("<HR Class='salto'>"), static_cast<int>(c.tablas.size()) - 1) << "no trailing break";
        EXPECT_TRUE(p.endsWith("</BODY>\r\n</HTML>\r\n"));
    }
    // The tables are numbered in page order.
    filasPorPagina("54");
    CListado::ImprimirListadoAnimal("Pesos", filas(95), simples(), false);
    EXPECT_TRUE(pagina().contains("id='tablaDatos1'"));
    EXPECT_TRUE(pagina().contains("id='tablaDatos2'"));
}

TEST_F(PaginaDescriptoresTest, SinFilasLaPaginaLoDiceYNoTieneTablas)
{
    CListado::ImprimirListadoAnimal("Pesos <kg>", filas(0), simples(), false);
    const QString p = pagina();
    EXPECT_TRUE(p.endsWith("<H2>Pesos &lt;kg&gt;</H2>\r\n<br>\r\n<br>\r\n<P> No hay datos para generar el listado</P>\r\n"));
    EXPECT_FALSE(p.contains("<TABLE border='1' cellspacing='0'"));
    EXPECT_FALSE(p.contains("Totales"));
}

TEST_F(PaginaDescriptoresTest, GruposDeColumnasIndicesDeOrdenYEncabezadosDeTotales)
{
    // The worked example: an ordinary column, a group of two, another ordinary column.
    const std::vector<CListadoFilaHtml> d{{12, 2, 0, CadenaHtml, "Id Animal"},
                                          {14, 0, 2, QString(), "Pesaje"},
                                          {9, 0, 0, CadenaHtml, "Fecha"},
                                          {5, 0, 0, NumeroHtml, "kg."},
                                          {15, 2, 0, CadenaHtml, "Categoría"}};
    db::Resultado r;
    r.columnas = {{"Animal"}, {"Nombre"}, {"Fecha"}, {"Peso"}, {"Categoria"}};
    r.filas = {{QString("1234"), QString("Rosa"), QString("1-ene-2024"), Variant::null(), QString("Cerda")}};
    CListado::ImprimirListadoAnimal("Pesajes", r, d, false);
    const QString p = pagina();
    EXPECT_TRUE(p.contains("<TR>\r\n<TH width='12%' rowspan='2' onclick='sortReport(0, \"Cadena\");'>Id Animal</TH>\r\n"
                           "<TH width='14%' colspan='2'>Pesaje</TH>\r\n"
                           "<TH width='15%' rowspan='2' onclick='sortReport(3, \"Cadena\");'>Categoría</TH>\r\n</TR>\r\n"
                           "<TR><TH width='9%' onclick='sortReport(1, \"Cadena\");'>Fecha</TH>"
                           "<TH width='5%' onclick='sortReport(2, \"numero\");'>kg.</TH></TR>\r\n</THEAD>"));
    EXPECT_TRUE(p.contains("<TR id='Animal000000001234' onmouseover=\"style.cursor='hand'; style.color='brown'\" "
                           "onmouseout=\"style.color='black'\">\r\n<TD><NOBR>Rosa</NOBR></TD>\r\n"));
    EXPECT_TRUE(p.contains("<TD><NOBR></NOBR></TD>")) << "a Null cell is written empty";
    // Totals headings: the label column, then one per leaf column; the first one 6 narrower.
    EXPECT_TRUE(p.contains("<TH width='6%'>&nbsp;</TH>\r\n<TH width='6%' id='totalColumna0' tipoDato='Cadena'  onmouseover="));
    EXPECT_TRUE(p.contains("id='totalColumna1' tipoDato='Cadena' "));
    EXPECT_TRUE(p.contains("id='totalColumna2' tipoDato='numero' "));
    EXPECT_TRUE(p.contains("<TH width='15%' id='totalColumna3' tipoDato='Cadena' "));
    EXPECT_FALSE(p.contains(">Pesaje</TH>\r\n</TR>")) << "no totals heading for the group";
    EXPECT_TRUE(LecturaPagina(Cp1252::codificar(p)).errores().isEmpty());

    // Without groups the second header row is an empty line.
    CListado::ImprimirListadoAnimal("Pesos", filas(1), simples(), false);
    EXPECT_TRUE(pagina().contains("</TR>\r\n\r\n</THEAD>"));
}

TEST_F(PaginaDescriptoresTest, LaIdentificacionAlternaSeMuestraSoloCuandoSePide)
{
    conexion()->ejecutar("CREATE TABLE Totales (Animal TEXT, Nombre TEXT, NombreAlterno TEXT, Peso TEXT)");
    conexion()->ejecutar("INSERT INTO Totales VALUES ('x', '2', '1', '2')");
    CListado::ImprimirListadoAnimal("Pesos", filas(2, true), simples(), false);
    QString p = pagina();
    EXPECT_FALSE(p.contains("Ident. Alterna"));
    EXPECT_FALSE(p.contains("X1"));
    EXPECT_TRUE(p.contains("<TR>\r\n<TH width='6%'>No.Datos</TH>\r\n<TD><NOBR>2</NOBR></TD>\r\n<TD><NOBR>2</NOBR></TD>\r\n</TR>"));

    gVerIdentAlterna = true;
    CListado::ImprimirListadoAnimal("Pesos", filas(2, true), simples(), false);
    p = pagina();
    EXPECT_EQ(p.count("<TH width='30%' rowspan='1'>Ident. Alterna</TH>"), 1);
    EXPECT_EQ(p.count("<TH width='30%'>Ident. Alterna</TH>"), 1) << "in the totals headings too";
    EXPECT_TRUE(p.contains("<TD><NOBR>A1</NOBR></TD>\r\n<TD><NOBR>X1</NOBR></TD>\r\n<TD><NOBR>10</NOBR></TD>"));
    EXPECT_TRUE(p.contains("<TD><NOBR>2</NOBR></TD>\r\n<TD><NOBR>1</NOBR></TD>\r\n<TD><NOBR>2</NOBR></TD>"));
}

TEST_F(PaginaDescriptoresTest, LasFilasDeTotalesSeRotulanPorSuPosicionYSeEscribenPorSuClase)
{
    auto c = conexion();
    EXPECT_EQ(basListados::ArmarTotales(), "") << "no table";
    c->ejecutar("CREATE TABLE Totales (Animal TEXT, Edad REAL, Valor REAL, Peso DOUBLE, Nombre TEXT, Nacimiento DATETIME)");
    EXPECT_EQ(basListados::ArmarTotales(), "") << "no rows";
    for (int i = 0; i < 8; ++i)
        c->ejecutar("INSERT INTO Totales VALUES ('x', 12.345, 1234.5, 12.345, ?, ?)",
                    {i == 3 ? Variant("<b>") : Variant::null(), i == 3 ? Variant(Fecha::crear(2024, 3, 5)) : Variant::null()});
    const QStringList filas = basListados::ArmarTotales().split("</TR>\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(filas.size(), 8);
    const char* etiquetas[] = {"No.Datos", "Sumatoria", "Promedio", "Máximo", "Mínimo", "Mediana", "Agrupamientos"};
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(filas[i].startsWith(QStringLiteral("<TR>\r\n<TH width='6%'>") + QString::fromUtf8(etiquetas[i]) + "</TH>"));
    EXPECT_FALSE(filas[7].contains("<TH")) << "a row past the seventh has no label";
    const auto celdas = [&](int i) {
        QStringList r;
        for (QString c : filas[i].split("<TD><NOBR>").mid(1))
            r << c.left(c.indexOf("</NOBR>"));
        return r;
    };
    EXPECT_EQ(celdas(0), (QStringList{"12.345", "1234.5", "12.345", "&nbsp;", "&nbsp;"})) << "the count row as stored";
    EXPECT_EQ(celdas(2), (QStringList{"12.345", "$1,234.50", "12.3", "&nbsp;", "&nbsp;"})) << "the mean row";
    EXPECT_EQ(celdas(3), (QStringList{"12.345", "$1,234.50", "12.345", "&lt;b&gt;",
                                      QLocale().toString(QDate(2024, 3, 5), "d-MMM-yyyy")}));
}

TEST(CeldasListado, TextosDeCeldaYDeControl)
{
    EXPECT_EQ(basListados::TextoHtm(Variant::null()), "&nbsp;");
    EXPECT_EQ(basListados::TextoHtm(QString()), "&nbsp;");
    EXPECT_EQ(basListados::TextoHtm(QString(" ")), " ");
    EXPECT_EQ(basListados::TextoHtm(0), "0");
    EXPECT_EQ(basListados::TextoHtm(2.5), "2.5");
    EXPECT_EQ(basListados::TextoHtm(QString("2024-03-05")), "2024-03-05") << "a text that reads like a date stays";
    EXPECT_EQ(basListados::TextoHtm(Fecha::crear(2024, 3, 5)), "5-" + QLocale().toString(QDate(2024, 3, 5), "MMM") + "-2024");
    EXPECT_EQ(basListados::TextoHtm(QString("a & <b>")), "a &amp; &lt;b&gt;");
    EXPECT_EQ(basListados::AtributosFilaHtml(),
              " onmouseover=\"style.cursor='hand'; style.color='brown'\" onmouseout=\"style.color='black'\"");

    EXPECT_EQ(basListados::TextoControl(Variant::null()), "");
    EXPECT_EQ(basListados::TextoControl(true), "");
    EXPECT_EQ(basListados::TextoControl(QString("0")), "0");
    EXPECT_EQ(basListados::TextoControl(1234567.5), "1234567.5");
    EXPECT_EQ(basListados::TextoControl(Fecha::crear(2024, 3, 5)), QLocale().toString(QDate(2024, 3, 5), "d-MMM-yyyy"));
}
