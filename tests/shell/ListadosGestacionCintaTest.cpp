// The ribbon commands of the pregnancy-check, farrowing and weaning listings: available once the
// listings' writers are in the program, and running one shows its listing.
#include "VentanaPrincipalPrueba.h"

#include "common/paginas/frmListado.h"
#include "listings/CorridaListado.h"
#include "listings/EscritoresListado.h"
#include "listings/RegistroListados.h"
#include "platform/dialogs/Guion.h"
#include "platform/fs/AppPaths.h"

#include <QFile>

namespace {

// 920: pregnancy checks due (12); 921: checks done (66); 923: farrowings of a period (14);
// 1106: weaning programme (18).
const int kComandos[] = {920, 921, 923, 1106};
const char* const kEscritores[] = {"ListPalpaciones", "ListPalpado",       "PartosOcurridos", "LactanciasVigentes",
                                   "LactanciasTerminadas", "VacasSecar", "Destetes"};

class ListadosGestacionCintaTest : public VentanaPrincipalPrueba {
protected:
    void TearDown() override
    {
        for (const char* n : kEscritores)
            EscritoresListado::registrar(n, nullptr);
        if (basListados::gFormListado)
            basListados::gFormListado->close();
        VentanaPrincipalPrueba::TearDown();
    }
};

} // namespace

TEST_F(ListadosGestacionCintaTest, SusComandosSeHabilitanConSusEscritoresYMuestranSuListado)
{
    iniciar(0);
    abrirFincaNueva();
    for (const char* n : kEscritores)
        EscritoresListado::registrar(n, nullptr);
    for (int id : kComandos)
        EXPECT_FALSE(ventana().comandoDisponible(id)) << id;
    reproduccion::registrarGestacionLactancia();
    for (int id : kComandos)
        EXPECT_TRUE(ventana().comandoDisponible(id)) << id;

    dialogs::Guion::encolar("Ventana", "cmdAceptar");
    ventana().CommandBars_Execute(1106);
    ASSERT_FALSE(dialogs::Guion::preguntas().empty());
    EXPECT_EQ(dialogs::Guion::preguntas()[0].texto, "frmPeriodoProyeccion");
    ASSERT_TRUE(basListados::gFormListado);
    EXPECT_EQ(basListados::gFormListado->windowTitle(), "Programación Destetes");
    QFile pagina(fs::AppPaths::enCarpetaPrograma("Informe.htm"));
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pagina.readAll().contains("<H2>Programaci\xF3n destetes</H2>"));
}
