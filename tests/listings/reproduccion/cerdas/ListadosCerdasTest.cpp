// The listings of the herd's females run through the listing run on the herd of HatoCerdas:
// the rows and values of each page against a reference written by hand, the header cells and
// totals columns the main window reads back, the alternate identification and the empty page.
#include "CorridaCerdas.h"
#include "HatoCerdas.h"

#include "listings/CorridaListado.h"
#include "listings/VariablesListado.h"
#include "platform/fs/AppPaths.h"
#include <QFile>

namespace {

// The cells of a row of the totals table, the first one the column of k = 0.
QStringList celdasTotales(const LecturaPagina& p, const QString& fila)
{
    for (const QString& f : p.tablaCon(fila)) {
        QStringList c = f.split(" | ");
        if (c.size() > 1 && c[1] == fila)
            return c.mid(2);
    }
    return {};
}

using CerdasAdultas = CorridaCerdas;

TEST_F(CerdasAdultas, CadaCerdaConSuUltimaCamadaServicioYCondicion)
{
    correr(3, QDate(2026, 6, 30));
    const auto p = pagina();
    EXPECT_TRUE(p.errores().isEmpty()) << p.errores().join('\n').toStdString();
    EXPECT_EQ(p.textos("h2"), (QStringList{"Información Cerdas Adultas", "Totales"}));
    EXPECT_EQ(filas(), referencia("cerdas_adultas.txt"));
    EXPECT_TRUE(basListados::ListadoDisponible(3));

    // Sums worked out from the reference: born 74, born alive 70, weaned 9 + 12 + 8 + 10 = 39,
    // open days 143 + 27 + 52 + 138 + 173 + 35 + 121 = 689; the two "-" of Edad Destete are no
    // data.
    const QStringList datos = celdasTotales(p, "No.Datos");
    const QStringList suma = celdasTotales(p, "Sumatoria");
    EXPECT_EQ(suma.value(7), "74");
    EXPECT_EQ(suma.value(10), "70");
    EXPECT_EQ(suma.value(15), "39");
    EXPECT_EQ(suma.value(19), "689");
    EXPECT_EQ(datos.value(18), "4");
    // The totals header cells chart their column: one per shown column, numbered as the sort calls.
    QStringList ids = p.atributos("th", "id");
    EXPECT_EQ(ids.size(), 26);
    EXPECT_EQ(ids.value(0), "totalColumna0");
    EXPECT_EQ(ids.value(5), "totalColumna19");
}

TEST_F(CerdasAdultas, LaIdentificacionAlternaNoCorreLosNumerosDeColumna)
{
    correr(3, QDate(2026, 6, 30), QDate(), true);
    const auto p = pagina();
    const QStringList f = filas();
    ASSERT_EQ(f.size(), 7);
    // 27 cells after the id, the second one the alternate identification.
    const QStringList celdas = f[0].split(" | ");
    EXPECT_EQ(celdas.size(), 28);
    EXPECT_EQ(celdas.value(2), "ALT-101");
    EXPECT_EQ(celdas.value(3), "C-103");
    EXPECT_EQ(p.textos("th").count("Ident. Alterna"), 2);
    EXPECT_TRUE(p.atributos("th", "onclick").contains("sortReport(25, \"numero\");"));
    EXPECT_TRUE(p.atributos("th", "id").contains("totalColumna25"));
}

TEST_F(CerdasAdultas, SinCerdasLaPaginaLoDice)
{
    // On 1 Jan 2024 only 103 had farrowed (1 July 2024 is her first farrowing): nobody.
    correr(3, QDate(2024, 1, 1));
    const auto p = pagina();
    EXPECT_TRUE(filas().isEmpty());
    EXPECT_TRUE(p.textos("p").contains("No hay datos para generar el listado"));
    EXPECT_EQ(p.textos("h2"), QStringList{"Información Cerdas Adultas"});
}

} // namespace
