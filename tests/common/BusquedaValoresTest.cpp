// Value lookups by description and id, the first installation and the combo's item data.
#include "FincaPrueba.h"

#include "common/BusquedaValores.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QComboBox>

using namespace basFunciones;

class BusquedaValoresTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        // Ids of their own: the template's fixed diagnoses hold ids above them.
        int id = 0;
        for (const char* d : {"Cojera", "O'Neil; --", "Cojera", "Tos"})
            conexion()->ejecutar("INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (?, ?)", {++id, d});
        conexion()->ejecutar("INSERT INTO ListaDiagnosticos (IDDiagnostico, Descripcion) VALUES (5, NULL)");
    }
};

TEST_F(BusquedaValoresTest, IdPorDescripcion)
{
    EXPECT_EQ(ObtenerIDPorDescripcion("ListaDiagnosticos", "IDDiagnostico", "Descripcion", "Cojera"), 1);   // first of two
    EXPECT_EQ(ObtenerIDPorDescripcion("ListaDiagnosticos", "IDDiagnostico", "Descripcion", "O'Neil; --"), 2);
    EXPECT_EQ(ObtenerIDPorDescripcion("ListaDiagnosticos", "IDDiagnostico", "Descripcion", "Fiebre"), 0);
    // No trap of its own: a wrong table reaches the caller.
    EXPECT_THROW(ObtenerIDPorDescripcion("NoExiste", "ID", "Descripcion", "x"), ErrorEjecucion);
}

TEST_F(BusquedaValoresTest, DescripcionPorIdEnAmbosLados)
{
    EXPECT_EQ(ObtenerDescripcion("ListaDiagnosticos", "Descripcion", "IDDiagnostico", 2), "O'Neil; --");
    EXPECT_EQ(ObtenerDescripcion("ListaDiagnosticos", "Descripcion", "IDDiagnostico", 99), "");
    EXPECT_EQ(HallarDescripcion("Descripcion", "ListaDiagnosticos", "IDDiagnostico", 4), "Tos");
    EXPECT_EQ(HallarDescripcion("Descripcion", "ListaDiagnosticos", "IDDiagnostico", 99), "");
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());

    // A null description cannot become text: the handler is asked, the result stays empty.
    dialogs::Guion::responder(dialogs::vbIgnore);
    EXPECT_EQ(ObtenerDescripcion("ListaDiagnosticos", "Descripcion", "IDDiagnostico", 5), "");
    dialogs::Guion::responder(dialogs::vbAbort);
    EXPECT_EQ(HallarDescripcion("Descripcion", "ListaDiagnosticos", "IDDiagnostico", 5), "");
    EXPECT_EQ(conexion()->valorEscalar("SELECT count(*) FROM RegistroErrores WHERE Numero = 94").toLong(), 2);
}

TEST_F(BusquedaValoresTest, PrimerPotreroActivoSinPadreOUno)
{
    conexion()->ejecutar("DELETE FROM Potreros");
    EXPECT_EQ(ObtenerPrimerPotrero(), 1);
    conexion()->ejecutar("INSERT INTO Potreros (IDPotrero, IDPotreroPadre, Activo) "
                         "VALUES (3, NULL, 0), (5, 3, -1), (8, NULL, -1), (9, NULL, -1)");
    EXPECT_EQ(ObtenerPrimerPotrero(), 8);
}

TEST(ItemData, SinSeleccionEsCero)
{
    QComboBox combo;
    EXPECT_EQ(fncGetItemData(&combo), 0);
    combo.addItem("Cero", 0);
    combo.addItem("Siete", 7);
    combo.setCurrentIndex(-1);
    EXPECT_EQ(fncGetItemData(&combo), 0);
    combo.setCurrentIndex(1);
    EXPECT_EQ(fncGetItemData(&combo), 7);
}
