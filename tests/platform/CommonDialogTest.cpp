// The file and printer dialogs under the script: what they record, what they hand back, and
// how a cancel behaves with and without CancelError.
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/dialogs/Guion.h"

#include <QPrinter>
#include <gtest/gtest.h>

using dialogs::CommonDialog;
using dialogs::Guion;

namespace {

class CommonDialogTest : public ::testing::Test {
protected:
    void SetUp() override { Guion::limpiar(); }
    void TearDown() override
    {
        EXPECT_EQ(Guion::pendientes(), 0);
        Guion::limpiar();
    }
};

TEST_F(CommonDialogTest, FiltroEnLaFormaDeQt)
{
    EXPECT_EQ(CommonDialog::filtroQt("Archivos de excel 2007|*.xlsx|Archivos separados por comas|*.csv"),
              "Archivos de excel 2007 (*.xlsx);;Archivos separados por comas (*.csv)");
    EXPECT_EQ(CommonDialog::filtroQt("Páginas|*.htm;*.html"), "Páginas (*.htm *.html)");
    EXPECT_EQ(CommonDialog::filtroQt(""), "");
}

TEST_F(CommonDialogTest, AbrirDevuelveRutaYNombre)
{
    CommonDialog d;
    d.DialogTitle = "Nombre de la hoja de cálculo";
    d.InitDir = "/datos/finca";
    d.Flags = dialogs::cdlOFNHideReadOnly;
    Guion::encolar("Archivo", "hoja.xlsx");
    d.ShowOpen();
    EXPECT_EQ(d.FileName, "/datos/finca/hoja.xlsx");
    EXPECT_EQ(d.FileTitle, "hoja.xlsx");
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    const auto& p = Guion::preguntas().front();
    EXPECT_EQ(p.tipo, "Archivo");
    EXPECT_EQ(p.texto, "/datos/finca");
    EXPECT_EQ(p.titulo, "Nombre de la hoja de cálculo");
    EXPECT_EQ(p.estilo, 4);

    Guion::encolar("Archivo", "/otra/carpeta/b.csv");
    d.ShowSave();
    EXPECT_EQ(d.FileName, "/otra/carpeta/b.csv");
    EXPECT_EQ(d.FileTitle, "b.csv");
}

TEST_F(CommonDialogTest, CancelarConYSinCancelError)
{
    CommonDialog d;
    d.FileName = "previo.xlsx";
    Guion::encolar("Archivo", "");
    EXPECT_NO_THROW(d.ShowOpen());
    EXPECT_EQ(d.FileName, "previo.xlsx");

    d.CancelError = true;
    Guion::encolar("Archivo", "");
    try {
        d.ShowOpen();
        FAIL() << "se esperaba el error de cancelación";
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), 32755);
    }
    EXPECT_EQ(d.FileName, "previo.xlsx");
}

TEST_F(CommonDialogTest, ImpresoraElegidaOCancelada)
{
    CommonDialog d;
    Guion::encolar("Impresora", "");
    d.ShowPrinter();
    EXPECT_EQ(d.impresora(), nullptr);
    EXPECT_TRUE(d.PrinterName.isEmpty());

    Guion::encolar("Impresora", "/tmp/salida.pdf");
    d.ShowPrinter();
    ASSERT_NE(d.impresora(), nullptr);
    EXPECT_EQ(d.impresora()->outputFileName(), "/tmp/salida.pdf");
    EXPECT_EQ(Guion::preguntas().back().tipo, "Impresora");

    d.CancelError = true;
    Guion::encolar("Impresora", "");
    try {
        d.ShowPrinter();
        FAIL() << "se esperaba el error de cancelación";
    } catch (const ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), 32755);
    }
}

TEST_F(CommonDialogTest, UnTituloSirveSoloParaLaCajaSiguiente)
{
    // One dialog serves many commands: a command that sets no title gets the standard one of
    // its box, not the title of the command before it.
    CommonDialog d;
    d.DialogTitle = "Crear nueva finca en Hatoris";
    Guion::encolar("Archivo", "/datos/nueva.fin");
    d.ShowOpen();
    Guion::encolar("Archivo", "");
    d.ShowSave();
    Guion::encolar("Archivo", "");
    d.ShowOpen();
    Guion::encolar("Impresora", "");
    d.ShowPrinter();
    ASSERT_EQ(Guion::preguntas().size(), 4u);
    EXPECT_EQ(Guion::preguntas()[0].titulo, "Crear nueva finca en Hatoris");
    EXPECT_EQ(Guion::preguntas()[1].titulo, "Guardar como");
    EXPECT_EQ(Guion::preguntas()[2].titulo, "Abrir");
    EXPECT_EQ(Guion::preguntas()[3].titulo, "Imprimir");
}

} // namespace
