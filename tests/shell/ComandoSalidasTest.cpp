// The commands of exits and re-entries open the grid of mass movements in the document area
// with their kind; a second command only brings the open grid forward, its kind kept until its
// tab is clicked.
#include "VentanaPrincipalPrueba.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/frmEntradas.h"
#include "platform/controls/TabStrip.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class ComandoSalidasTest : public VentanaPrincipalPrueba {
protected:
    std::vector<frmEntradas*> abiertas()
    {
        std::vector<frmEntradas*> r;
        for (QMdiSubWindow* sub : ventana().findChild<QMdiArea*>("mdiArea")->subWindowList())
            if (auto* f = qobject_cast<frmEntradas*>(sub->widget()))
                r.push_back(f);
        return r;
    }
};

TEST_F(ComandoSalidasTest, AbreLaRejillaDeSalidasOReingresos)
{
    iniciar();
    abrirFincaNueva();
    gRegistroGrabado = true;
    ventana().CommandBars_Execute(804, false);
    ASSERT_EQ(abiertas().size(), 1u);
    frmEntradas* f = abiertas().front();
    EXPECT_EQ(f->tipoMovimiento(), 1);
    EXPECT_EQ(f->windowTitle(), "Salida de animales");
    EXPECT_FALSE(gRegistroGrabado);

    ventana().mnuDaReingresos_Click();
    ASSERT_EQ(abiertas().size(), 1u);
    EXPECT_EQ(f->tipoMovimiento(), 1) << "the open grid keeps its kind";
    EXPECT_EQ(gTipoMovimiento, 2);
    f->tabDatos->setSelectedIndex(0);
    EXPECT_EQ(f->tipoMovimiento(), 2);
    EXPECT_EQ(f->windowTitle(), "Reingreso de animales");
    gTipoMovimiento = 1;
}

} // namespace
