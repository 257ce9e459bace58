// The inventory of present and gone animals (listing 41): a hand-built page whose rows carry the
// key as it stands, whose tables have no ids, and whose alternate identification column comes
// and goes without moving the sort numbers.
#include "CorridaMovimientos.h"
#include "GranjaMovimientos.h"

#include "common/paginas/frmListado.h"
#include "listings/CorridaListado.h"
#include "listings/VariablesListado.h"

#include <QLocale>

namespace {

class InventarioPyNPTest : public CorridaMovimientos {
protected:
    // The lines of the data table (the first table with a "Presente" heading).
    QStringList tabla() const { return pagina().tablaCon("Presente"); }
    // `n` present animals with the ids from `desde` on.
    void animales(int n, int desde)
    {
        for (int i = 0; i < n; ++i)
            conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Presente) VALUES (?, ?, 0, -1)",
                                 {desde + i, QString("A%1").arg(desde + i)});
    }
};

TEST_F(InventarioPyNPTest, PresentesYNoPresentesEnElOrdenDeLaTablaConSuPresencia)
{
    GranjaMovimientos::cerdas(*conexion());
    correr(41);
    const auto p = pagina();
    EXPECT_TRUE(p.errores().isEmpty()) << p.errores().join('\n').toStdString();
    EXPECT_EQ(lineas(tabla()), lineas(referencia("inventario_pynp.txt")));
    EXPECT_EQ(p.textos("h2"), (QStringList{"Inventario de Animales Presentes y No Presentes", "Totales"}));
    EXPECT_TRUE(p.tablas().empty()) << "neither the data tables nor the totals carry ids";
    EXPECT_FALSE(textoPagina().contains("totalColumna"));
    // The head: today as the update date, the projection date rather than the period.
    const QStringList cabeza = p.tablaCon("Fecha de proyección :");
    ASSERT_FALSE(cabeza.isEmpty());
    EXPECT_TRUE(cabeza.join('\n').contains(QLocale().toString(QDate::currentDate(), "dd-MMM-yyyy")))
        << lineas(cabeza);
    EXPECT_TRUE(cabeza.join('\n').contains(QLocale().toString(QDate(2024, 6, 30), "dd-MMM-yyyy")));
    EXPECT_EQ(ordenes(p), (QStringList{"0 Cadena", "1 Cadena", "2 Cadena", "3 Cadena", "4 Cadena", "5 Cadena",
                                       "6 numero", "7 Cadena", "8 Cadena", "9 Cadena", "10 numero", "11 Cadena"}));
    // The totals heading repeats the columns, plain.
    EXPECT_TRUE(textoPagina().contains("<TH width='9%' rowspan='1'>Categoría</TH>"));
    // The window as the user sees it, for people to look at.
    apoyo_corrida::capturarListado("listado_presentes_y_no_presentes", 1100, 700, 200);
}

TEST_F(InventarioPyNPTest, LaIdentificacionAlternaAgregaSuColumnaSinMoverLosNumeros)
{
    GranjaMovimientos::cerdas(*conexion());
    correr(41, true, "chkIdentAlterna\n");
    ASSERT_TRUE(gVerIdentAlterna);
    const auto p = pagina();
    const QStringList filas = tabla();
    ASSERT_GE(filas.size(), 3);
    EXPECT_TRUE(filas[0].startsWith(" | Animal | Ident. Alterna | Presente | Instalación")) << filas[0].toStdString();
    EXPECT_EQ(filas[2], "Animal202 | Lila | L-2 | P | Gestación | Rosa | - | 50% LD 50% DU | 3.01 | H | Blanco | "
                        "2024-02-10 | 150 | Nulípara");
    EXPECT_EQ(ordenes(p).value(1), "1 Cadena") << "Presente keeps number 1";
    // Both the data heading and the totals heading gain the cell.
    EXPECT_EQ(textoPagina().count("rowspan='1'>Ident. Alterna</TH>"), 2);
}

TEST_F(InventarioPyNPTest, CuarentaYUnaFilasCabenEnLaPrimeraPaginaCuarentaYDosNo)
{
    struct Caso {
        int filas;
        int tablas;
    };
    for (const Caso& c : {Caso{41, 1}, Caso{42, 2}}) {
        SCOPED_TRACE(c.filas);
        conexion()->ejecutar("DELETE FROM Animales");
        animales(c.filas, 1234);
        correr(41);
        const QString h = textoPagina();
        EXPECT_EQ(h.count("class='tablaListado'"), c.tablas);
        EXPECT_EQ(h.count("<HR class='Salto'>"), c.tablas - 1);
        // The key as it stands, without leading zeros: what the main window reads back.
        EXPECT_TRUE(h.contains("<TR id='Animal1234'"));
        EXPECT_TRUE(h.contains("<TR id='Animal" + QString::number(1234 + c.filas - 1) + "'"));
    }
}

TEST_F(InventarioPyNPTest, SinAnimalesSoloElAviso)
{
    conexion()->ejecutar("DELETE FROM Animales");
    correr(41);
    const auto p = pagina();
    EXPECT_TRUE(p.textos("p").contains("No hay datos para generar el listado"));
    EXPECT_FALSE(textoPagina().contains("<TABLE border='1' cellspacing='0' width='90%' class='tablaListado'"));
}

} // namespace
