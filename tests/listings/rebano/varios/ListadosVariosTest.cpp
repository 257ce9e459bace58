// The member catalogue, the technicians' inventory, the EPD and accuracy listing, the abortions
// and the weanings of a period, each run through the listing run with its period dialog
// scripted on the small farm of `GranjaVarios`, the page read as a reader reads it and compared
// with a reference worked out by hand (`datos`); then what each page does of its own: the
// alternate identification, the plain tables, the heads' dates, paging, the empty listing.
#include "ApoyoCorrida.h"
#include "GranjaVarios.h"
#include "LecturaPagina.h"

#include "common/paginas/frmListado.h"
#include "listings/CFechasListados.h"
#include "listings/CorridaListado.h"
#include "listings/EscritoresListado.h"
#include "listings/RegistroListados.h"
#include "listings/VariablesListado.h"

#include <QRegularExpression>

class ListadosVariosTest : public PruebaCorrida {
protected:
    ListadosVariosTest()
        : PruebaCorrida("rebano/varios/datos")
    {
    }
    void SetUp() override
    {
        PruebaCorrida::SetUp();
        granjaVarios::cargar(*conexion());
        rebano::registrarVarios();
    }
    // Runs a listing as the user does: the period dialog gets the interval (or the projection
    // date, its end) and, when asked, the alternate identification.
    void correr(int numero, const QDate& inicio, const QDate& fin, bool alterna = false)
    {
        PruebaCorrida::correr(numero, {inicio, fin, fin}, QString(alterna ? "chkIdentAlterna\n" : "") + "cmdAceptar");
    }
};

TEST_F(ListadosVariosTest, CatalogoDeSociosEnTablasSimplesConElIdDelSocio)
{
    correr(38, QDate(2024, 1, 1), QDate(2024, 6, 30));
    ASSERT_TRUE(basListados::gFormListado);
    EXPECT_EQ(basListados::gFormListado->windowTitle(), "Catálogo de Socios");
    const auto l = pagina();
    EXPECT_TRUE(l.errores().isEmpty()) << l.errores().join('\n').toStdString();
    EXPECT_EQ(l.textos("h2"), (QStringList{"Catálogo de Socios", "Totales"}));
    EXPECT_TRUE(l.tablas().empty()) << "plain tables: no ids";
    const QString html = textoPagina();
    EXPECT_FALSE(html.contains("<THEAD>"));
    EXPECT_FALSE(html.contains("sortReport"));
    EXPECT_FALSE(html.contains("totalColumna"));
    QStringList leidas = l.tablaCon("Fecha de Alta").mid(0, 3);
    EXPECT_LINEAS(leidas, referencia("socios.txt"));
    // The head dates the catalogue today.
    const QStringList fecha = l.tablaCon("Fecha de actualización :");
    ASSERT_FALSE(fecha.isEmpty());
    EXPECT_TRUE(fecha.join('|').contains(QLocale().toString(QDate::currentDate(), "dd-MMM-yyyy")))
        << fecha.join('\n').toStdString();
}

TEST_F(ListadosVariosTest, InventarioDeVisitasTecnicasConDosFilasDeEncabezado)
{
    correr(42, QDate(2024, 1, 1), QDate(2024, 6, 30));
    ASSERT_TRUE(basListados::gFormListado);
    EXPECT_EQ(basListados::gFormListado->windowTitle(), "Listado de Visitas Técnicos");
    const auto l = pagina();
    EXPECT_TRUE(l.errores().isEmpty()) << l.errores().join('\n').toStdString();
    EXPECT_EQ(l.textos("h2"), (QStringList{"Inventario", "Totales"}));
    EXPECT_LINEAS(l.tablaCon("Pesaje").mid(0, 6), referencia("visitas.txt"));
}

TEST_F(ListadosVariosTest, EpdYAccDeCadaAnimalConValores)
{
    correr(43, QDate(2024, 1, 1), QDate(2024, 6, 30));
    ASSERT_TRUE(basListados::gFormListado);
    EXPECT_EQ(basListados::gFormListado->windowTitle(), "Listado de EPD's y ACC");
    const auto l = pagina();
    EXPECT_TRUE(l.errores().isEmpty()) << l.errores().join('\n').toStdString();
    EXPECT_EQ(l.textos("h2"), (QStringList{"EPD's y ACC", "Totales"}));
    const QStringList leidas = tablasLeidas(l);
    EXPECT_LINEAS(leidas, referencia("epd.txt"));
    // A row: identification, breed, age, category, six EPD and six accuracies.
    EXPECT_EQ(leidas[3].split(" | ").size(), 1 + 16);
}

TEST_F(ListadosVariosTest, AbortosDelPeriodoConSuUltimoServicio)
{
    correr(46, QDate(2024, 1, 1), QDate(2024, 6, 30));
    ASSERT_TRUE(basListados::gFormListado);
    EXPECT_EQ(basListados::gFormListado->windowTitle(), "Listado de Abortos");
    const auto l = pagina();
    EXPECT_TRUE(l.errores().isEmpty()) << l.errores().join('\n').toStdString();
    EXPECT_EQ(l.textos("h2"), (QStringList{"Abortos en un Período", "Totales"}));
    EXPECT_LINEAS(conTotales(l, "No.Datos").mid(0, 8), referencia("abortos.txt"));
    EXPECT_LINEAS(l.atributos("th", "id"),
              (QStringList{"totalColumna0", "totalColumna1", "totalColumna2", "totalColumna3", "totalColumna4",
                           "totalColumna5", "totalColumna7"}));
    // The head shows the projection date, not the period.
    EXPECT_FALSE(l.tablaCon("Fecha de proyección :").isEmpty());
    EXPECT_TRUE(l.tablaCon("Período de proyección :").isEmpty());
    // Every value is followed by a non-breaking space; a female's second abortion gets an id of
    // its own.
    EXPECT_TRUE(textoPagina().contains("<TD><NOBR>Fiebre&nbsp;</NOBR></TD>"));
}

TEST_F(ListadosVariosTest, DestetesDelPeriodoConLaCamadaDestetada)
{
    correr(47, QDate(2024, 1, 1), QDate(2024, 6, 30));
    ASSERT_TRUE(basListados::gFormListado);
    EXPECT_EQ(basListados::gFormListado->windowTitle(), "Destetes en un Período");
    const auto l = pagina();
    EXPECT_TRUE(l.errores().isEmpty()) << l.errores().join('\n').toStdString();
    EXPECT_EQ(l.textos("h2"), (QStringList{"Destetes en un Período", "Totales"}));
    EXPECT_LINEAS(conTotales(l, "No.Datos").mid(0, 8), referencia("destetes.txt"));
    // The window shows the page, for people to look at.
    ASSERT_NO_FATAL_FAILURE(apoyo_corrida::capturarListado("listado_destetes"));
    // The totals header: columns 0 to 4 and 19 in its first row, the others in its second.
    QStringList ids;
    for (int n : {0, 1, 2, 3, 4, 19, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21})
        ids << "totalColumna" + QString::number(n);
    EXPECT_LINEAS(l.atributos("th", "id"), ids);
}

// The alternate identification adds its cell after the first column of both headers and of
// every row, and never shifts the sort and totals numbers.
TEST_F(ListadosVariosTest, LaIdentificacionAlternaNoCorreLosNumeros)
{
    struct Caso {
        int numero;
        int celdasSinAlterna;
        QString fila;
    };
    const Caso casos[] = {
        {43, 16, "Animal000000000001 | Alba | AL-1 | "},
        {46, 7, "Animal000000000001_20240301 | Alba | AL-1 | "},
        {47, 22, "Animal000000000001_20240112 | Alba | AL-1 | "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        gVerIdentAlterna = false;
        correr(c.numero, QDate(2024, 1, 1), QDate(2024, 6, 30), true);
        EXPECT_TRUE(gVerIdentAlterna);
        const auto l = pagina();
        const QStringList filas = l.tablas().at("tablaDatos1");
        const QString alba = filas.filter(QRegularExpression("^Animal000000000001")).value(0);
        EXPECT_TRUE(alba.startsWith(c.fila)) << alba.toStdString();
        EXPECT_EQ(alba.split(" | ").size(), 1 + c.celdasSinAlterna + 1);
        EXPECT_EQ(l.textos("th").count("Ident. Alterna"), 2);
        QStringList numeros;
        for (const QString& orden : ordenes(l))
            numeros << orden.section(' ', 0, 0);
        if (c.numero == 43)
            EXPECT_EQ(numeros, (QStringList{"0", "1", "2", "3", "4", "5"}));
        if (c.numero == 46)
            EXPECT_EQ(numeros, (QStringList{"0", "1", "2", "3", "4", "5", "7"}));
        if (basListados::gFormListado)
            basListados::gFormListado->close();
    }
}

// With 54 rows a page the first table holds 41 rows and each further one 54, every one with its
// full header; an empty listing ends with the no-data paragraph.
TEST_F(ListadosVariosTest, PaginasYListadoVacio)
{
    auto c = conexion();
    c->ejecutar("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                "INSERT INTO Abortos (IDAnimal, Fecha, EdadFeto) SELECT 2, '2024-02-15 00:00:00', i FROM n");
    parametro("FilasPorListado", "54");
    correr(46, QDate(2024, 1, 1), QDate(2024, 6, 30));
    const auto t = pagina().tablas();
    std::vector<int> filas;
    for (int n = 1; t.count("tablaDatos" + QString::number(n)); ++n)
        filas.push_back(static_cast<int>(t.at("tablaDatos" + QString::number(n)).filter(QRegularExpression("^Animal\\d")).size()));
    EXPECT_EQ(filas, (std::vector<int>{41, 54, 8}));
    EXPECT_EQ(textoPagina().count("Id Hembra"), 4) << "three data headers and the totals header";

    // No abortion in the period: the page says so.
    for (int numero : {38, 42, 43, 46, 47}) {
        SCOPED_TRACE(numero);
        for (const char* tabla : {"Abortos", "DesteteCamada", "AnimalEPD", "AnimalACC", "Persona", "Animales"})
            c->ejecutar(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(tabla)));
        correr(numero, QDate(2024, 1, 1), QDate(2024, 6, 30));
        const auto l = pagina();
        EXPECT_TRUE(l.textos("p").contains("No hay datos para generar el listado"));
        EXPECT_TRUE(l.tablas().empty());
        if (basListados::gFormListado)
            basListados::gFormListado->close();
    }
}

// Each listing's writer and the milk filter are registered, so their commands are enabled.
TEST_F(ListadosVariosTest, LosListadosEstanDisponibles)
{
    for (int numero : {38, 42, 43, 44, 46, 47})
        EXPECT_TRUE(basListados::ListadoDisponible(numero)) << numero;
    EXPECT_TRUE(EscritoresListado::existeProcedimiento("frmFiltroLeche"));
}
