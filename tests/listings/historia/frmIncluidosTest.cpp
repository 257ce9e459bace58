// The picker of the animal history listing: what it offers, and how accepting, double-clicking
// and cancelling leave the chosen animal and the cancel flag.
#include "Capturas.h"
#include "FincaPrueba.h"
#include "RevisionDiseno.h"

#include "animals/EstadoVentanaAnimal.h"
#include "listings/VariablesListado.h"
#include "listings/historia/frmIncluidos.h"
#include "platform/controls/ListBox.h"
#include "platform/dialogs/Guion.h"

#include <QPushButton>
#include <QTest>

namespace {

class PickerHistoria : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        dialogs::Guion::activar();
        // Five selected animals: 4 has left the farm and 9 has no record.
        conexion()->ejecutarScript(
            "INSERT INTO Animales (IDAnimal, Nombre, Presente) VALUES (1, 'C30', -1), (2, 'A10', -1), (3, 'B20', -1),"
            " (4, 'Vendida', 0), (5, 'Z99', -1);"
            "CREATE TABLE IF NOT EXISTS Incluidos (IDAnimal INTEGER, Confirmado BOOLEAN);"
            "DELETE FROM Incluidos;"
            "INSERT INTO Incluidos (IDAnimal, Confirmado) VALUES (1, 0), (2, -1), (3, 0), (4, -1), (9, 0);");
        gIDAnimalHistoria = 77;
        gCancelado = false;
    }

    QStringList lineas(const frmIncluidos& w)
    {
        QStringList r;
        for (int i = 0; i < w.lstIncluidos->ListCount(); ++i)
            r << w.lstIncluidos->List(i) + "=" + QString::number(w.lstIncluidos->ItemData(i));
        return r;
    }
};

} // namespace

TEST_F(PickerHistoria, OfreceLosSeleccionadosPresentesPorNombre)
{
    frmIncluidos w;
    w.Form_Load();
    EXPECT_EQ(lineas(w), QStringList({"A10=2", "B20=3", "C30=1"}));
    EXPECT_TRUE(w.lstIncluidos->selectedItems().isEmpty());
    EXPECT_FALSE(w.bCancel);
    EXPECT_EQ(w.windowTitle(), "Animales incluidos");
    EXPECT_TRUE(disenoCorrecto(&w));
    MostrarYCapturar(w, "frmIncluidos");
}

TEST_F(PickerHistoria, AceptarYDobleClicEligenElAnimal)
{
    frmIncluidos w;
    w.Form_Load();
    w.show();
    // Accept with no line chosen keeps the window open and the animal as it was.
    w.cmdAceptar->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(gIDAnimalHistoria, 77);

    w.lstIncluidos->setListIndex(1);
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.bCancel);
    EXPECT_EQ(gIDAnimalHistoria, 3);

    // A double-click accepts the line under the pointer.
    w.show();
    auto* vista = w.lstIncluidos->viewport();
    const QPoint punto = w.lstIncluidos->visualItemRect(w.lstIncluidos->item(2)).center();
    QTest::mouseClick(vista, Qt::LeftButton, {}, punto);
    QTest::mouseDClick(vista, Qt::LeftButton, {}, punto);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(gIDAnimalHistoria, 1);
    EXPECT_FALSE(w.bCancel);
}

TEST_F(PickerHistoria, EscYCancelarNoCambianElAnimal)
{
    for (const bool conEsc : {true, false}) {
        frmIncluidos w;
        w.Form_Load();
        w.show();
        w.lstIncluidos->setListIndex(0);
        if (conEsc)
            QTest::keyClick(&w, Qt::Key_Escape);
        else
            w.cmdCancelar->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(w.bCancel);
        EXPECT_EQ(gIDAnimalHistoria, 77);
    }
}

TEST_F(PickerHistoria, SinAnimalesPresentesAceptarEsCancelar)
{
    conexion()->ejecutar("UPDATE Animales SET Presente = 0");
    frmIncluidos w;
    w.Form_Load();
    EXPECT_EQ(w.lstIncluidos->ListCount(), 0);
    w.show();
    w.cmdAceptar->click();
    EXPECT_TRUE(w.bCancel);
    EXPECT_EQ(gIDAnimalHistoria, 77);
}

TEST_F(PickerHistoria, ElegirLevantaLaCancelacionSoloAlCancelar)
{
    dialogs::Guion::encolar("Ventana", "cmdCancelar");
    frmIncluidos::Elegir();
    EXPECT_TRUE(gCancelado);
    EXPECT_EQ(gIDAnimalHistoria, 77);

    // Closed from its title bar it counts as a cancel as well.
    gCancelado = false;
    dialogs::Guion::encolar("Ventana", "");
    frmIncluidos::Elegir();
    EXPECT_TRUE(gCancelado);
}
