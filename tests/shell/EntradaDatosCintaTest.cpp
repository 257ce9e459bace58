// The ribbon's data-entry commands: each opens the shared data-entry grid window in the work
// area on its one record kind, laid out for it; the events catalogue has a window of its own.
#include "VentanaPrincipalPrueba.h"

#include "entrygrid/frmDatos.h"
#include "platform/controls/TabStrip.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class EntradaDatosCintaTest : public VentanaPrincipalPrueba {};

TEST_F(EntradaDatosCintaTest, CadaComandoAbreLaRejillaEnSuClase)
{
    abrirFincaNueva();
    iniciar(0);
    const struct {
        int id;
        const char* clave;
        const char* titulo;
    } comandos[] = {{904, "PartosCamada", "Nuevo Parto"}, {902, "Calores", "Calores y servicios"}, {1014, "MuerteCamada", "Muerte Camada"},
                    {1103, "CondicionCorporal", "Condición corporal"}, {618, "Proveedores", "Proveedores"}};
    for (const auto& c : comandos) {
        SCOPED_TRACE(c.clave);
        ASSERT_TRUE(ventana().comandoDisponible(c.id));
        ventana().CommandBars_Execute(c.id);
        frmDatos* datos = frmDatos::Instancia();
        ASSERT_EQ(datos->tabDatos->TabsCount(), 1) << "one tab, the command's";
        EXPECT_EQ(datos->clave(), c.clave);
        EXPECT_EQ(datos->tabDatos->tabText(0), QString::fromUtf8(c.titulo));
        ASSERT_TRUE(ventana().areaMdi()->activeSubWindow());
        EXPECT_EQ(ventana().areaMdi()->activeSubWindow()->widget(), datos) << "in the work area, in front";
    }
    // The farrowing grid, as the road of a farrowing begins.
    ventana().CommandBars_Execute(904);
    EXPECT_EQ(frmDatos::Instancia()->grdDatos->Columns(1).Caption(), "ID Madre");
    // The catalogue of events in a window of its own.
    ventana().CommandBars_Execute(620);
    auto* eventos = qobject_cast<frmDatos*>(ventana().areaMdi()->activeSubWindow()->widget());
    ASSERT_TRUE(eventos);
    EXPECT_NE(eventos, frmDatos::Instancia());
    EXPECT_EQ(eventos->clave(), "Eventos");
    EXPECT_EQ(frmDatos::Instancia()->clave(), "PartosCamada");
}

} // namespace
