// The ribbon command "Eventos" opens the farm events window in the document area, once.
#include "VentanaPrincipalPrueba.h"

#include "events/frmEventos.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class ComandoEventosTest : public VentanaPrincipalPrueba {};

TEST_F(ComandoEventosTest, AbreLaVentanaDeEventosUnaVez)
{
    iniciar();
    abrirFincaNueva();
    auto* mdi = ventana().findChild<QMdiArea*>("mdiArea");
    ASSERT_TRUE(mdi);
    ventana().CommandBars_Execute(511, false);
    ventana().CommandBars_Execute(511, false);
    int abiertas = 0;
    for (QMdiSubWindow* sub : mdi->subWindowList())
        if (qobject_cast<frmEventos*>(sub->widget()))
            ++abiertas;
    EXPECT_EQ(abiertas, 1);
    ASSERT_TRUE(mdi->activeSubWindow());
    EXPECT_TRUE(qobject_cast<frmEventos*>(mdi->activeSubWindow()->widget()));
}

} // namespace
