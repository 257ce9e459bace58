// The commands of exits and re-entries open the grid of mass movements in the document area
// with their kind; a second command only brings the open grid forward, its kind kept until its
// tab is clicked. The animal record and the installations window's menu open the exit dialog,
// and the animal record the traceability window.
#include "VentanaPrincipalPrueba.h"

#include "animals/CSalidaAnimal.h"
#include "animals/EstadoVentanaAnimal.h"
#include "animals/frmAnimal.h"
#include "animals/frmEntradas.h"
#include "animals/frmSalida.h"
#include "animals/frmTrazabilidad.h"
#include "farm/VentanasVecinas.h"
#include "installations/frmPotreros.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListView.h"
#include "platform/controls/TabStrip.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class ComandoSalidasTest : public VentanaPrincipalPrueba {
protected:
    template <typename T = frmEntradas>
    std::vector<T*> abiertas()
    {
        std::vector<T*> r;
        for (QMdiSubWindow* sub : ventana().areaMdi()->subWindowList())
            if (auto* f = qobject_cast<T*>(sub->widget()))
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

TEST_F(ComandoSalidasTest, LaFichaYElMenuDeAnimalesAbrenSusVentanas)
{
    abrirFincaNueva();
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Presente) VALUES (10, 'Luna', -1, -1)");
    iniciar(0);
    ventana().CommandBars_Execute(801);
    frmAnimal* ficha = frmAnimal::abierta();
    ASSERT_TRUE(ficha);

    // An exit date saved in the record: the dialog for that animal, and the exits grid's next
    // new row knows it.
    emit ficha->salidaPorRegistrar("10/03/2024", 10, "Venta");
    ASSERT_EQ(abiertas<frmSalida>().size(), 1u);
    frmSalida* salida = abiertas<frmSalida>().front();
    EXPECT_EQ(salida->iTipoSalida, 0);
    EXPECT_EQ(salida->txtNombreAnimal->text(), "Luna");
    EXPECT_EQ(salida->cboMotivoSalida->currentText(), "Venta");
    EXPECT_EQ(gSalidaAnimalGrabado.idAnimal, 10);
    EXPECT_EQ(gSalidaAnimalGrabado.idMotivoSalida, 1);
    salida->close();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The traceability button: the window on the animal shown.
    auto* selector = ficha->findChild<controls::ComboBox*>("cboIdentifica");
    selector->setCurrentIndex(selector->findText("Luna"));
    ficha->findChild<QPushButton*>("cmdTrazabilidad")->click();
    ASSERT_EQ(abiertas<frmTrazabilidad>().size(), 1u);
    EXPECT_EQ(abiertas<frmTrazabilidad>().front()->windowTitle(), "Trazabilidad animal Luna");

    // The installations window's "Salidas": the dialog for the animals selected in its list.
    ASSERT_TRUE(VentanasVecinas::abrir("frmSalida", {{"iTipoSalida", 1}}));
    ASSERT_EQ(abiertas<frmSalida>().size(), 1u);
    EXPECT_EQ(abiertas<frmSalida>().front()->iTipoSalida, 1);
    gSalidaAnimalGrabado = SalidaAnimalGrabado();
}

} // namespace
