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
        bool controlador;
    } comandos[] = {
        {904, "PartosCamada", "Nuevo Parto", false},
        {902, "Calores", "Calores y servicios", false},
        {903, "Palpaciones", "Control Reproductivo", false},
        {905, "Castraciones", "Castraciones", false},
        {906, "Transferencia", "Transferencia embriones", false},
        {1013, "Atetes", "Atetes", false},
        {1014, "MuerteCamada", "Muerte Camada", false},
        {1015, "DesteteCamada", "Destetes", false},
        {1028, "DesteteIndividual", "Destete Individual", false},
        {1102, "Peso", "Peso", true},
        {1103, "CondicionCorporal", "Condición corporal", false},
        {1104, "Destetes", "Destetes", false},
        {1202, "Preventiva", "Preventiva", true},
        {1203, "Curativa", "Curativa", true},
        {1204, "Mastitis", "Prueba mastitis", false},
        {618, "Proveedores", "Proveedores", false},
        {623, "Insumos", "Insumos", false},
        {625, "Limite", "Límite mínimo de insumos", false},
        {626, "Correo", "Correos informativos de insumos", false},
        {522, "RegistroDispositivo", "Dispositivos", false},
    };
    for (const auto& c : comandos) {
        SCOPED_TRACE(c.clave);
        ASSERT_TRUE(ventana().comandoDisponible(c.id));
        ventana().CommandBars_Execute(c.id);
        frmDatos* datos = frmDatos::Instancia();
        ASSERT_EQ(datos->tabDatos->TabsCount(), 1) << "one tab, the command's";
        EXPECT_EQ(datos->clave(), c.clave);
        EXPECT_EQ(datos->tabDatos->tabText(0), QString::fromUtf8(c.titulo));
        EXPECT_GT(datos->grdDatos->ColumnsCount(), 0) << "laid out for the kind";
        EXPECT_EQ(datos->estado().oGrid != nullptr, c.controlador) << "served by its controller, or by the window";
        ASSERT_TRUE(ventana().areaMdi()->activeSubWindow());
        EXPECT_EQ(ventana().areaMdi()->activeSubWindow()->widget(), datos) << "in the work area, in front";
    }
    // The weighings tab shows the lots' weighings, the treatment tabs their own grids.
    ventana().CommandBars_Execute(1102);
    EXPECT_EQ(frmDatos::Instancia()->grdDatos->Columns(2).Caption(), "Peso prom. animal");
    ventana().CommandBars_Execute(1203);
    EXPECT_EQ(frmDatos::Instancia()->grdDatos->Columns(2).Caption(), "Diagnóstico");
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
