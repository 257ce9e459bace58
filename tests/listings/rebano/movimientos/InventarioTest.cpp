// The inventory listings: the herd at the projection date (listing 1), the animals of one
// installation (listing 79, without a period dialog), and the lots of a farm worked by lots
// under the lot layout for both numbers.
#include "CorridaMovimientos.h"
#include "GranjaMovimientos.h"

#include "listings/CorridaListado.h"
#include "listings/EscritoresListado.h"
#include "listings/VariablesListado.h"
#include "platform/dialogs/Guion.h"

namespace {

class InventarioTest : public CorridaMovimientos {};

TEST_F(InventarioTest, ElInventarioMuestraLosAnimalesPresentesEnLaFechaDeProyeccion)
{
    GranjaMovimientos::cerdas(*conexion());
    correr(1);
    const auto p = pagina();
    EXPECT_TRUE(p.errores().isEmpty()) << p.errores().join('\n').toStdString();
    EXPECT_EQ(p.textos("h2").value(0), "Inventario Animales Cría");
    EXPECT_TRUE(p.tablaCon("Fecha de proyección :").size() > 0) << "the head shows the projection date, not a period";
    EXPECT_EQ(lineas(conTotales(p)), lineas(referencia("inventario.txt")));
    // Two header rows: every heading spans both but "Pesaje", over "Fecha" and "kg.".
    EXPECT_EQ(p.atributos("th", "rowspan"), QStringList(9, "2"));
    EXPECT_EQ(p.atributos("th", "colspan"), QStringList{"2"});
    EXPECT_EQ(ordenes(p), (QStringList{"0 Cadena", "1 Cadena", "2 Cadena", "3 Cadena", "4 numero", "5 Cadena", "6 Cadena",
                                       "9 Cadena", "10 Cadena", "7 Cadena", "8 numero"}))
        << "the first row's cells, then the second row's: Fecha 7 and kg. 8";
}

} // namespace

namespace {

// The lines of a reference's data table whose row id is one of `ids` (headers kept).
QStringList soloFilas(const QStringList& referencia, const QStringList& ids)
{
    QStringList r;
    for (const QString& l : referencia) {
        if (l == QLatin1String("tabla Totales"))
            break;
        if (!l.startsWith(QLatin1String("Animal")) || ids.contains(l.section(QLatin1Char(' '), 0, 0)))
            r << l;
    }
    return r;
}

TEST_F(InventarioTest, ElInventarioDeUnaInstalacionListaLosAnimalesElegidosSinPreguntarElPeriodo)
{
    GranjaMovimientos::cerdas(*conexion());
    GranjaMovimientos::periodo(*conexion());
    // The installations window has listed Rosa and Iris.
    conexion()->ejecutar("INSERT INTO PastoreoVisual (IDAnimal) VALUES (201), (205)");
    correr(79, false);
    EXPECT_TRUE(dialogs::Guion::preguntas().empty()) << "no period dialog";
    const auto p = pagina();
    EXPECT_EQ(p.textos("h2").value(0), "Inventario por Potrero");
    EXPECT_EQ(lineas(tablasLeidas(p)),
              lineas(soloFilas(referencia("inventario.txt"), {"Animal000000000201", "Animal000000000205"})));
}

TEST_F(InventarioTest, LaIdentificacionAlternaNoAgregaColumnas)
{
    GranjaMovimientos::cerdas(*conexion());
    correr(1, true, "chkIdentAlterna\n");
    ASSERT_TRUE(gVerIdentAlterna);
    EXPECT_EQ(lineas(tablasLeidas(pagina())), lineas(soloFilas(referencia("inventario.txt"), {"Animal000000000201",
                                                                                    "Animal000000000202",
                                                                                    "Animal000000000203",
                                                                                    "Animal000000000205"})));
}

TEST_F(InventarioTest, EnUnaGranjaPorLotesAmbosNumerosMuestranLosLotes)
{
    GranjaMovimientos::lotes(*conexion());
    GranjaMovimientos::periodo(*conexion());
    for (int numero : {1, 79}) {
        SCOPED_TRACE(numero);
        correrLote(numero);
        const auto p = pagina();
        EXPECT_EQ(p.textos("h2").value(0), "Inventario Lotes Cría");
        EXPECT_EQ(lineas(tablasLeidas(p)), lineas(referencia("inventario_lotes.txt")));
        EXPECT_EQ(ordenes(p), (QStringList{"0 Cadena", "1 Cadena", "2 numero", "3 Cadena", "6 Cadena", "7 Cadena",
                                           "4 Cadena", "5 numero"}));
    }
}

TEST_F(InventarioTest, SinAnimalesLaPaginaLoDice)
{
    correr(1);
    const auto p = pagina();
    EXPECT_TRUE(p.tablas().empty());
    EXPECT_TRUE(p.textos("p").contains("No hay datos para generar el listado"));
}

} // namespace
