// The listing commands of the ribbon: a command is available exactly when the program can write
// its listing, and running one asks the listing period and shows the listing in its window.
#include "VentanaPrincipalPrueba.h"

#include "common/paginas/frmListado.h"
#include "listings/CatalogoListados.h"
#include "listings/CorridaListado.h"
#include "listings/EscritoresListado.h"
#include "platform/dialogs/Guion.h"
#include "platform/fs/AppPaths.h"

#include <QFile>

namespace {

class ListadosCintaTest : public VentanaPrincipalPrueba {
protected:
    void TearDown() override
    {
        for (const char* n : {"ListInventario", "ListInventarioLote"})
            EscritoresListado::registrar(n, nullptr);
        if (basListados::gFormListado)
            basListados::gFormListado->close();
        VentanaPrincipalPrueba::TearDown();
    }
};

// A page writer of the herd listings: a small page of its own.
void escritor(const QString& titulo)
{
    QFile f(fs::AppPaths::enCarpetaPrograma("Informe.htm"));
    f.open(QIODevice::WriteOnly);
    f.write("<HTML><BODY><H2>" + titulo.toUtf8() + "</H2></BODY></HTML>");
}

} // namespace

TEST_F(ListadosCintaTest, UnComandoDeListadoSeHabilitaConSuEscritorYAbreSuPeriodo)
{
    iniciar(0);
    abrirFincaNueva();
    // 808: listing 1 of the population command, whose writers the program registers at start-up
    // (without them the command is disabled); 810: listing 3, the adult sows; 815: the
    // traceability listing, whose writer the program registers too.
    EXPECT_TRUE(ventana().comandoDisponible(808));
    for (const char* n : {"ListInventario", "ListInventarioLote"})
        EscritoresListado::registrar(n, nullptr);
    EXPECT_FALSE(ventana().comandoDisponible(808));
    EXPECT_TRUE(ventana().comandoDisponible(815));
    EXPECT_TRUE(ventana().comandoDisponible(810));
    for (const char* n : {"ListInventario", "ListInventarioLote"})
        EscritoresListado::registrar(n, escritor);
    EXPECT_TRUE(ventana().comandoDisponible(808));
    EXPECT_FALSE(ventana().comandoDisponible(925)) << "its writer is not in the program";
    EXPECT_FALSE(ventana().comandoDisponible(1310)) << "the economy listings are not listing commands here yet";

    // Whatever farm mode built the catalogue first, listing 1 names one of the two inventories.
    const auto entrada = basListados::EntradaListado(1);
    ASSERT_TRUE(entrada.has_value());
    dialogs::Guion::encolar("Ventana", "cmdAceptar");
    ventana().CommandBars_Execute(808);
    ASSERT_FALSE(dialogs::Guion::preguntas().empty());
    EXPECT_EQ(dialogs::Guion::preguntas()[0].texto, "frmPeriodoProyeccion");
    ASSERT_TRUE(basListados::gFormListado);
    EXPECT_EQ(basListados::gFormListado->windowTitle(), entrada->TituloForm);
    EXPECT_TRUE(basListados::gFormListado->isVisibleTo(&ventana())) << "shown in the main window's work area";
}

// The EPD, weaning, abortion and milk market commands are enabled, their writers being in the
// program; the milk market's command opens its own filter window.
TEST_F(ListadosCintaTest, LosComandosDeEpdDestetesAbortosYMercadoDeLeche)
{
    iniciar(0);
    abrirFincaNueva();
    for (int c : {818, 1107, 1210, 1318})
        EXPECT_TRUE(ventana().comandoDisponible(c)) << c;
    dialogs::Guion::encolar("Ventana", "cmdCancelar");
    ventana().CommandBars_Execute(1318);
    ASSERT_FALSE(dialogs::Guion::preguntas().empty());
    EXPECT_EQ(dialogs::Guion::preguntas().back().texto, "frmFiltroLeche");
    EXPECT_FALSE(basListados::gFormListado) << "cancelled: no listing";
}
