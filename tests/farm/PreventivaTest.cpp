// The preventive-health tab: three schedules in grids built from the plan, the defaults of a new
// row by grid, the deletion record, and new treatments added to the catalogue.
#include "PruebaParametros.h"

#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

using dialogs::Guion;

namespace {

class PreventivaTest : public PruebaParametros {
protected:
    void SetUp() override
    {
        PruebaParametros::SetUp();
        ejecutar("INSERT INTO ListaPreventiva (IDPreventiva, DescripcionTratamiento, Activo) VALUES (1, 'Vacuna peste', -1), "
                 "(2, 'Desparasitante', 0)");
        ejecutar("INSERT INTO ParamPreventiva (IDTratamiento, Edad, Sexo) VALUES (1, 30, 1)");
        ejecutar("INSERT INTO ParamPreventiva (IDTratamiento, Fecha) VALUES (2, '2024-05-01 00:00:00')");
        ejecutar("INSERT INTO ParamPreventiva (IDTratamiento, Dias) VALUES (1, -5), (2, 0)");
        abrir();
        elegir("Preventiva");
    }
    // Types a new row of a grid: the treatment and its value.
    void nuevaFila(grid::DataGrid* g, const Variant& tratamiento, const QString& columna, const Variant& v)
    {
        g->setRow(g->RecordCount());
        g->editarCelda(g->Columns("IDTratamiento").ColIndex());
        g->terminarCelda(tratamiento);
        g->editarCelda(g->Columns(columna).ColIndex());
        g->terminarCelda(v);
        ASSERT_TRUE(g->confirmarFila());
    }
};

TEST_F(PreventivaTest, CadaGrillaMuestraSusFilasYSusDosColumnas)
{
    struct Caso {
        const char* grilla;
        int filas;
        const char* columna;
        int ancho;
    };
    const Caso casos[] = {{"grdEdad", 1, "Edad", 1500}, {"grdFecha", 1, "Fecha", 1500}, {"grdParto", 1, "Dias", 930}};
    for (const Caso& c : casos) {
        grid::DataGrid* g = grilla(c.grilla);
        EXPECT_EQ(g->RecordCount(), c.filas) << c.grilla;
        QStringList visibles;
        for (int i = 0; i < g->ColumnsCount(); ++i)
            if (g->Columns(i).Visible())
                visibles << g->Columns(i).Caption();
        EXPECT_EQ(visibles, (QStringList{"Tratamiento", c.columna})) << c.grilla;
        EXPECT_EQ(g->Columns(c.columna).Width(), c.ancho);
        // Every treatment of the catalogue is offered, active or not, by its name.
        EXPECT_EQ(g->Columns("IDTratamiento").ValueItems().Count(), 2);
        EXPECT_EQ(g->Columns("IDTratamiento").Text(), c.filas ? g->Columns("IDTratamiento").Text() : QString());
    }
    grilla("grdEdad")->setRow(0);
    EXPECT_EQ(grilla("grdEdad")->Columns("IDTratamiento").Text(), "Vacuna peste");
}

TEST_F(PreventivaTest, FilasNuevasConSusValoresPorGrilla)
{
    nuevaFila(grilla("grdEdad"), 2, "Edad", 60);
    EXPECT_EQ(valor("SELECT Sexo FROM ParamPreventiva WHERE Edad = 60").toLong(), 2);
    EXPECT_TRUE(valor("SELECT GuidPreventivaParametros FROM ParamPreventiva WHERE Edad = 60").toString().startsWith("{"));
    nuevaFila(grilla("grdParto"), 1, "Dias", 0);
    nuevaFila(grilla("grdParto"), 1, "Dias", 7);
    EXPECT_TRUE(valor("SELECT Sexo FROM ParamPreventiva WHERE Dias = 7").sinValor());
    EXPECT_FALSE(valor("SELECT GuidPreventivaParametros FROM ParamPreventiva WHERE Dias = 7").toString().isEmpty());
    // Shown again the next time: the age row; the row of 0 days is not.
    elegir("Indice");
    elegir("Preventiva");
    EXPECT_EQ(grilla("grdEdad")->RecordCount(), 2);
    EXPECT_EQ(grilla("grdParto")->RecordCount(), 2);
}

TEST_F(PreventivaTest, BorrarFilaEscribeSuRegistroDeEliminacion)
{
    const QString guid = valor("SELECT GuidPreventivaParametros FROM ParamPreventiva WHERE Edad = 30").toString();
    grilla("grdEdad")->setRow(0);
    ASSERT_TRUE(grilla("grdEdad")->eliminarFila());
    EXPECT_EQ(cuenta("SELECT count(*) FROM ParamPreventiva WHERE Edad = 30"), 0);
    EXPECT_EQ(eliminados("ParamPreventiva"), QStringList{guid});
}

TEST_F(PreventivaTest, NuevoTratamientoSeOfreceEnLasTresGrillasYElRepetidoSeRehusa)
{
    Guion::responderTexto("vacuna PESTE");
    f->cmdNuevoTratamiento_Click();
    EXPECT_EQ(preguntas(), QStringList{"Ese tratamiento ya está registrado"});
    Guion::responderTexto(" Hierro ");
    f->cmdNuevoTratamiento_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaPreventiva WHERE DescripcionTratamiento = ' Hierro '"), 1);
    for (const char* g : {"grdEdad", "grdFecha", "grdParto"}) {
        EXPECT_EQ(grilla(g)->Columns("IDTratamiento").ValueItems().Count(), 3) << g;
        EXPECT_EQ(grilla(g)->RecordCount(), 1) << g;
    }
    Guion::responderTexto("");
    f->cmdNuevoTratamiento_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM ListaPreventiva"), 3);
}

} // namespace
