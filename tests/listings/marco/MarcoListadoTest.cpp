// The frame of the hand-built listing pages: paging by the rows-per-page parameter (the first
// table shorter by the head's rows), the ids the main window reads back (data tables, row keys,
// totals columns), the alternate identification that never shifts the column numbers, null and
// markup texts, the empty listing, and a page file that cannot be written.
#include "FincaPrueba.h"
#include "LecturaPagina.h"
#include "NumeroError.h"

#include "listings/ArchivoListado.h"
#include "listings/VariablesListado.h"
#include "listings/marco/MarcoListado.h"
#include "platform/core/Cp1252.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

namespace {

class MarcoListadoTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        gVerIdentAlterna = false;
        conexion()->ejecutar("DROP TABLE IF EXISTS Personalizado");
        conexion()->ejecutar("CREATE TABLE Personalizado (Animal TEXT, Nombre TEXT, NombreAlterno TEXT, Peso TEXT)");
        filasPorPagina("54");
    }
    void TearDown() override
    {
        gVerIdentAlterna = false;
        ArchivoListado::cerrar();
        FincaPrueba::TearDown();
    }
    void filasPorPagina(const QString& valor)
    {
        conexion()->ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'FilasPorListado'");
        conexion()->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('FilasPorListado', ?)", {valor});
    }
    void animales(int n)
    {
        for (int i = 1; i <= n; ++i)
            conexion()->ejecutar("INSERT INTO Personalizado VALUES (?, ?, ?, ?)",
                                 {QString::number(i), QStringLiteral("A%1").arg(i), QStringLiteral("X%1").arg(i),
                                  QString::number(10 * i)});
    }
    static marco::Pagina pagina()
    {
        marco::Pagina p;
        p.procedimiento = QStringLiteral("ListPrueba");
        p.titulo = QStringLiteral("Listado de prueba");
        p.encabezado = {{marco::orden("30", 0, "Cadena", "ID Animal"), marco::alterna("20"),
                         marco::orden("20", 1, "numero", "Peso")}};
        p.totales = {{marco::total("25", 0, "Cadena", "ID Animal"), marco::alterna("20"),
                      marco::total("20", 1, "Numero", "Peso")}};
        return p;
    }
    static QByteArray bytes()
    {
        QFile f(fs::AppPaths::enCarpetaPrograma("Informe.htm"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // The number of data rows of each data table, in the order of their numbers.
    static std::vector<int> tablas()
    {
        std::vector<int> r;
        const auto t = LecturaPagina(bytes()).tablas();
        for (int n = 1; t.count("tablaDatos" + QString::number(n)); ++n)
            r.push_back(static_cast<int>(t.at("tablaDatos" + QString::number(n)).filter(QRegularExpression("^Animal\\d")).size()));
        return r;
    }
};

TEST_F(MarcoListadoTest, LasTablasSePartenPorLasFilasDePaginaConLaPrimeraMasCorta)
{
    struct Caso {
        const char* filas;
        int animales;
        std::vector<int> esperadas;
    };
    const Caso casos[] = {
        {"54", 100, {41, 54, 5}},
        {"54", 41, {41}},
        {"54", 42, {41, 1}},
        {"54", 95, {41, 54}},
        {"30", 50, {17, 30, 3}},
        {"40.5", 70, {27, 40, 3}},   // halves go to the even number
        {"41.5", 70, {29, 41}},
        {"10", 12, {0, 10, 2}},      // no room on the first page: its table has only the header
        {"0", 42, {41, 1}},          // no usable number of rows: the usual 54
        {"abc", 42, {41, 1}},
        {"-5", 42, {41, 1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.filas) + " / " + std::to_string(c.animales));
        conexion()->ejecutar("DELETE FROM Personalizado");
        filasPorPagina(c.filas);
        animales(c.animales);
        marco::escribir(pagina());
        EXPECT_EQ(tablas(), c.esperadas);
        EXPECT_EQ(QString::fromLatin1(bytes()).count("<HR class='Salto'>"), static_cast<int>(c.esperadas.size()) - 1);
        EXPECT_TRUE(LecturaPagina(bytes()).errores().isEmpty()) << LecturaPagina(bytes()).errores().join('\n').toStdString();
    }
}

TEST_F(MarcoListadoTest, SinParametroDeFilasSonCincuentaYCuatro)
{
    conexion()->ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'FilasPorListado'");
    animales(60);
    marco::escribir(pagina());
    EXPECT_EQ(tablas(), (std::vector<int>{41, 19}));
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM ParametrosVarios WHERE Nombre = 'FilasPorListado'").toLong(), 0);
}

TEST_F(MarcoListadoTest, LasFilasLlevanLaClaveEnDoceCifrasYLosTotalesSuColumna)
{
    conexion()->ejecutar("INSERT INTO Personalizado VALUES ('1234', 'Rosa', 'R-1', '80')");
    marco::escribir(pagina());
    const LecturaPagina leida(bytes());
    const auto t = leida.tablas();
    ASSERT_TRUE(t.count("tablaDatos1"));
    EXPECT_TRUE(t.at("tablaDatos1").contains("Animal000000001234 | Rosa | 80"));
    EXPECT_EQ(leida.atributos("th", "id"), (QStringList{"totalColumna0", "totalColumna1"}));
    EXPECT_EQ(leida.atributos("th", "tipodato"), (QStringList{"Cadena", "Numero"}));
    const QString texto = QString::fromLatin1(bytes());
    EXPECT_TRUE(texto.contains("onclick='sortReport(1, \"numero\");'>Peso</TH>"));
    EXPECT_TRUE(texto.contains("<H2>Listado de prueba</H2>"));
    EXPECT_TRUE(texto.trimmed().endsWith("</HTML>"));
}

TEST_F(MarcoListadoTest, LaIdentificacionAlternaSeMuestraSinMoverLosNumerosDeColumna)
{
    animales(1);
    marco::escribir(pagina());
    QString sin = QString::fromLatin1(bytes());
    EXPECT_FALSE(sin.contains("Ident. Alterna"));
    EXPECT_FALSE(sin.contains("X1"));

    gVerIdentAlterna = true;
    marco::escribir(pagina());
    const QString con = QString::fromLatin1(bytes());
    EXPECT_EQ(con.count("Ident. Alterna"), 2);
    EXPECT_TRUE(LecturaPagina(bytes()).tablas().at("tablaDatos1").contains("Animal000000000001 | A1 | X1 | 10"));
    EXPECT_TRUE(con.contains("sortReport(1, \"numero\")"));
    EXPECT_EQ(LecturaPagina(bytes()).atributos("th", "id"), (QStringList{"totalColumna0", "totalColumna1"}));
}

TEST_F(MarcoListadoTest, LosTextosDeLaFincaSeEscapanYUnNuloQuedaVacio)
{
    conexion()->ejecutar("INSERT INTO Personalizado VALUES ('7', '<script>x</script> & ''b''', NULL, NULL)");
    marco::escribir(pagina());
    const QString texto = Cp1252::decodificar(bytes());
    EXPECT_FALSE(texto.contains("<script>"));
    EXPECT_TRUE(texto.contains("<TD><NOBR></NOBR></TD>"));
    const LecturaPagina leida(bytes());
    EXPECT_TRUE(leida.errores().isEmpty());
    EXPECT_EQ(leida.tablas().at("tablaDatos1").filter(QRegularExpression("^Animal")).value(0).toStdString(), "Animal000000000007 | <script>x</script> & 'b' | ");

    auto p = pagina();
    p.nuloConEspacio = true;
    marco::escribir(p);
    EXPECT_TRUE(QString::fromLatin1(bytes()).contains("<TD>&nbsp;</TD>"));
}

TEST_F(MarcoListadoTest, UnListadoVacioLoDiceSinTablasNiTotales)
{
    marco::escribir(pagina());
    const QString texto = QString::fromLatin1(bytes());
    EXPECT_TRUE(texto.contains("<P> No hay datos para generar el listado</P>"));
    EXPECT_FALSE(texto.contains("tablaDatos"));
    EXPECT_FALSE(texto.contains("Totales"));
    EXPECT_TRUE(LecturaPagina(bytes()).errores().isEmpty());
}

TEST_F(MarcoListadoTest, LaNotaBajoElTituloVaConDatosYSinEllos)
{
    marco::Pagina p = pagina();
    p.notas = {QStringLiteral("<P>NOTA: solo las cerdas.</P>")};
    for (int n : {0, 1}) {
        SCOPED_TRACE(n);
        animales(n);
        marco::escribir(p);
        const QString texto = QString::fromLatin1(bytes());
        const auto titulo = texto.indexOf("<H2>Listado de prueba</H2>");
        const auto nota = texto.indexOf("<P>NOTA: solo las cerdas.</P>");
        const auto cuerpo = texto.indexOf(n ? "tablaDatos1" : "No hay datos");
        EXPECT_TRUE(titulo >= 0 && titulo < nota && nota < cuerpo) << titulo << ' ' << nota << ' ' << cuerpo;
        EXPECT_EQ(texto.count("NOTA:"), 1);
    }
}

TEST_F(MarcoListadoTest, DosFilasDeEncabezadoConGrupoYSufijoDeFila)
{
    animales(2);
    auto p = pagina();
    p.encabezado = {{marco::orden("30", 0, "Cadena", "ID Animal", "rowspan='2'"), marco::grupo("40", 1, "Pesaje")},
                    {marco::orden("40", 1, "numero", "Kg")}};
    p.sufijoId = [](const std::vector<Variant>&) { return QStringLiteral("20260301"); };
    marco::escribir(p);
    const QString texto = QString::fromLatin1(bytes());
    EXPECT_TRUE(texto.contains("colspan='1'>Pesaje</TH>"));
    EXPECT_TRUE(LecturaPagina(bytes()).tablas().at("tablaDatos1").contains("Animal00000000000220260301 | A2 | 20"));
}

// The plain form: tables without class, id, THEAD and TBODY on every page, the key as it stands.
TEST_F(MarcoListadoTest, LaFormaSimpleSinIdsDeTablaConLaClaveTalCual)
{
    filasPorPagina("15");
    animales(5);
    conexion()->ejecutar("UPDATE Personalizado SET Animal = '57' WHERE Animal = '5'");
    auto p = pagina();
    p.plana = true;
    p.prefijoId = QStringLiteral("IDSocio");
    p.claveTalCual = true;
    marco::escribir(p);
    const QString texto = QString::fromLatin1(bytes());
    EXPECT_EQ(texto.count("<TABLE border='1' cellspacing='0' width='90%'>"), 3) << "two data tables (2 and 3 rows) and the totals";
    EXPECT_FALSE(texto.contains("THEAD") || texto.contains("TBODY") || texto.contains("tablaDatos"));
    EXPECT_EQ(texto.count("ID Animal</TH>"), 3) << "every table repeats its header";
    EXPECT_TRUE(texto.contains("<TR id='IDSocio57'"));
    const LecturaPagina l(bytes());
    EXPECT_TRUE(l.errores().isEmpty()) << l.errores().join('\n').toStdString();
}

// A value followed by a non-breaking space, a null holding only the space; the head's update
// date given by the writer; a day suffix that keeps the ids of one key's events apart.
TEST_F(MarcoListadoTest, EspacioTrasElValorFechaDelEncabezadoYSufijoDelDia)
{
    animales(2);
    conexion()->ejecutar("UPDATE Personalizado SET Peso = NULL, NombreAlterno = NULL WHERE Animal = '2'");
    conexion()->ejecutar("UPDATE Personalizado SET NombreAlterno = '2024-03-01 10:00:00' WHERE Animal = '1'");
    auto p = pagina();
    p.espacioTrasValor = true;
    p.actualizacion = [] { return QDateTime(QDate(2031, 2, 3), QTime(4, 5)); };
    p.sufijoId = marco::sufijoDia(2);
    marco::escribir(p);
    const QString texto = QString::fromLatin1(bytes());
    EXPECT_TRUE(texto.contains("<TD><NOBR>10&nbsp;</NOBR></TD>"));
    EXPECT_TRUE(texto.contains("<TD><NOBR>&nbsp;</NOBR></TD>"));
    EXPECT_TRUE(texto.contains("<TR id='Animal000000000001_20240301'"));
    EXPECT_TRUE(texto.contains("<TR id='Animal000000000002'")) << "no day: no suffix";
    EXPECT_TRUE(texto.contains(QLocale().toString(QDate(2031, 2, 3), "dd-MMM-yyyy"))) << "the writer's update date";
}

TEST_F(MarcoListadoTest, UnArchivoQueNoSePuedeEscribirVaAlManejadorYElSiguienteSaleBien)
{
    animales(1);
    // A folder where the page should be: it cannot be opened for writing.
    QDir().mkpath(fs::AppPaths::enCarpetaPrograma("Informe.htm"));
    dialogs::Guion::responder(dialogs::vbAbort);
    marco::escribir(pagina());
    QDir(fs::AppPaths::enCarpetaPrograma("Informe.htm")).removeRecursively();
    marco::escribir(pagina());
    EXPECT_EQ(tablas(), std::vector<int>{1});
}

} // namespace

namespace {

TEST_F(MarcoListadoTest, LasClavesSinCerosLasTablasSinIdYLaFechaDeHoySonDelListado)
{
    animales(42);
    marco::Pagina p = pagina();
    p.claveTalCual = true;
    p.idTablas = false;
    p.actualizacion = [] { return QDateTime::currentDateTime(); };
    p.anchoEsquina = QStringLiteral("8");
    marco::escribir(p);
    const QString texto = QString::fromLatin1(bytes());
    EXPECT_TRUE(texto.contains("<TR id='Animal7'")) << "the key as it stands";
    EXPECT_FALSE(texto.contains("<TR id='Animal000"));
    EXPECT_FALSE(texto.contains("tablaDatos")) << "tables without ids";
    EXPECT_EQ(texto.count("class='tablaListado'"), 2) << "paged as usual";
    EXPECT_TRUE(texto.contains("<TH width='8%'>&nbsp;</TH>")) << "the corner's width in percent";
    const QStringList cabeza = LecturaPagina(bytes()).tablaCon("Fecha de actualización :");
    EXPECT_TRUE(cabeza.join('\n').contains(QLocale().toString(QDate::currentDate(), "dd-MMM-yyyy")));
}

} // namespace
