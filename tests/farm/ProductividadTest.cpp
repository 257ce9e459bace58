// The productivity tab: the seven parameters made with their defaults when missing, stored as
// typed when the tab is left; and the dam-age adjustments in their grid.
#include "PruebaParametros.h"

#include "platform/dialogs/Guion.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

const char* const Nombres[] = {"EdadAjustePeso",     "CostoProdLitro",     "PrecioVentaLitro", "CostoProdKgCarne",
                               "PrecioVentaKgCarne", "EdadAptaNovillas", "MargenPesoAjustado"};
const char* const Cajas[] = {"TxtEdadAjustePeso",     "TxtCostoProdLitro",     "TxtPrecioVentaLitro", "TxtCostoProdKgCarne",
                             "TxtPrecioVentaKgCarne", "TxtEdadAptaNovillas", "TxtMargenPesoAjustado"};

class ProductividadTest : public PruebaParametros {
protected:
    void SetUp() override
    {
        PruebaParametros::SetUp();
        for (const char* n : Nombres)
            ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = ?", {QString(n)});
    }
    QStringList cajas()
    {
        QStringList r;
        for (const char* c : Cajas)
            r << control(c)->text();
        return r;
    }
    QStringList guardados()
    {
        QStringList r;
        for (const char* n : Nombres)
            r << parametro(n);
        return r;
    }
};

TEST_F(ProductividadTest, FaltantesConSusValoresPorDefectoYGuardadosComoSeEscriben)
{
    abrir();
    elegir("Productividad");
    const QStringList defecto = {"270", "0", "0", "0", "0", "0", "90"};
    EXPECT_EQ(guardados(), defecto);
    EXPECT_EQ(cajas(), defecto);
    // Leaving the tab stores the boxes as they are, empty and unchecked ones included.
    control("TxtCostoProdLitro")->setText("");
    control("TxtPrecioVentaLitro")->setText("abc");
    control("TxtEdadAptaNovillas")->setText(" 8 ");
    elegir("Titulos", true);
    EXPECT_EQ(guardados(), (QStringList{"270", "", "abc", "0", "0", " 8 ", "90"}));
    for (const char* n : Nombres)
        EXPECT_EQ(cuenta("SELECT count(*) FROM ParametrosVarios WHERE Nombre = ?", {QString(n)}), 1) << n;
}

TEST_F(ProductividadTest, GuardadosSeMuestranYNadaSeAgrega)
{
    for (const char* n : Nombres)
        ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor, Modificado) VALUES (?, '7', '2001-01-01 00:00:00')", {QString(n)});
    ejecutar("UPDATE ParametrosVarios SET Valor = NULL WHERE Nombre = 'PrecioVentaKgCarne'");
    abrir();
    elegir("Productividad");
    EXPECT_EQ(cajas(), (QStringList{"7", "7", "7", "7", "", "7", "7"}));
    EXPECT_EQ(cuenta("SELECT count(*) FROM ParametrosVarios WHERE Modificado <> '2001-01-01 00:00:00' AND Nombre IN "
                     "('EdadAjustePeso', 'MargenPesoAjustado')"),
              0);
    // A row deleted meanwhile is made again with its box's text; the others are stamped.
    ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'MargenPesoAjustado'");
    control("TxtMargenPesoAjustado")->setText("60");
    f->cmdOK_Click();
    EXPECT_EQ(parametro("MargenPesoAjustado"), "60");
    EXPECT_EQ(parametro("PrecioVentaKgCarne"), "");
    EXPECT_EQ(cuenta("SELECT count(*) FROM ParametrosVarios WHERE Nombre = 'EdadAjustePeso' AND Modificado <> "
                     "'2001-01-01 00:00:00'"),
              1);
}

TEST_F(ProductividadTest, AjustesPorEdadDeLaMadre)
{
    abrir();
    elegir("Productividad");
    grid::DataGrid* g = grilla("grdAjusteEdadMadre");
    ASSERT_EQ(g->RecordCount(), 5);
    QStringList visibles;
    for (int i = 0; i < g->ColumnsCount(); ++i)
        if (g->Columns(i).Visible())
            visibles << g->Columns(i).Caption();
    EXPECT_EQ(visibles, (QStringList{"Edad en años", "Ajuste al Nacimiento", "Ajuste Machos", "Ajuste Hembras"}));
    EXPECT_FALSE(g->AllowAddNew());
    EXPECT_FALSE(g->AllowDelete());
    EXPECT_TRUE(g->Columns(1).Locked());
    EXPECT_FALSE(g->Columns(3).Locked());

    ejecutar("UPDATE AjusteEdadMadre SET Modificado = '2001-01-01 00:00:00', Creado = '2000-01-01 00:00:00'");
    elegir("Titulos");
    elegir("Productividad");
    g->setRow(3);
    g->editarCelda(3);
    ASSERT_TRUE(g->terminarCelda(Variant(4.5)));
    ASSERT_TRUE(g->confirmarFila());
    EXPECT_EQ(valor("SELECT AjusteMacho FROM AjusteEdadMadre WHERE IDAjusteEdadMadre = 4").toDouble(), 4.5);
    EXPECT_NE(valor("SELECT Modificado FROM AjusteEdadMadre WHERE IDAjusteEdadMadre = 4").toString(), "2001-01-01 00:00:00");
    EXPECT_EQ(valor("SELECT Creado FROM AjusteEdadMadre WHERE IDAjusteEdadMadre = 4").toString(), "2000-01-01 00:00:00");
    EXPECT_EQ(valor("SELECT Modificado FROM AjusteEdadMadre WHERE IDAjusteEdadMadre = 3").toString(), "2001-01-01 00:00:00");
    // The Delete key deletes nothing here.
    QKeyEvent suprimir(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(g, &suprimir);
    EXPECT_EQ(cuenta("SELECT count(*) FROM AjusteEdadMadre"), 5);
    // Chosen again, the grid shows the rows as stored.
    ejecutar("UPDATE AjusteEdadMadre SET AjusteHembra = 2 WHERE IDAjusteEdadMadre = 1");
    elegir("Titulos", true);
    elegir("Productividad");
    g->setRow(0);
    EXPECT_EQ(g->Columns(4).Value().toDouble(), 2);
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
}

} // namespace
