// The "Categorías" and "Otros Indices" tabs: boxes filled by category id and from the
// parameters, and each box's value stored as it is left, with the checks of names and ages.
#include "PruebaParametros.h"

#include "platform/dialogs/Guion.h"

namespace {

class CategoriasEIndicesTest : public PruebaParametros {};

TEST_F(CategoriasEIndicesTest, CajasPorIdDeCategoria)
{
    // Rows in any order fill the same boxes; an id outside 1 to 10 changes none.
    ejecutar("UPDATE Categorias SET Nombre = 'Lechona', Maxima = 21 WHERE IDCategoria = 1");
    ejecutar("UPDATE Categorias SET Nombre = 'Verraco' WHERE IDCategoria = 10");
    ejecutar("INSERT INTO Categorias (IDCategoria, Nombre, Maxima) VALUES (0, 'Cero', 99)");
    abrir();
    EXPECT_EQ(control("txtH1")->text(), "Lechona");
    EXPECT_EQ(control("txtEdadH1")->text(), "21");
    EXPECT_EQ(control("txtM5")->text(), "Verraco");
    EXPECT_EQ(control("txtEdadM3")->text(), "6");
    EXPECT_EQ(control("txtEdadLibre9")->text(), "");
}

TEST_F(CategoriasEIndicesTest, NombresYEdadesSeGuardanAlDejarLaCajaOSeRehusan)
{
    abrir();
    ejecutar("UPDATE Categorias SET Modificado = '2001-01-01 00:00:00'");
    control("txtM2")->setText("Macho recría");
    EXPECT_TRUE(f->validarNombreCategoria("txtM2"));
    EXPECT_EQ(valor("SELECT Nombre FROM Categorias WHERE IDCategoria = 4").toString(), "Macho recría");
    EXPECT_NE(valor("SELECT Modificado FROM Categorias WHERE IDCategoria = 4").toString(), "2001-01-01 00:00:00");
    control("txtM2")->setText("   ");
    EXPECT_FALSE(f->validarNombreCategoria("txtM2"));
    control("txtEdadH3")->setText("diez");
    EXPECT_FALSE(f->validarEdadCategoria("txtEdadH3"));
    control("txtEdadH3")->setText("");
    EXPECT_FALSE(f->validarEdadCategoria("txtEdadH3"));
    control("txtEdadH3")->setText("150");
    EXPECT_TRUE(f->validarEdadCategoria("txtEdadH3"));
    EXPECT_EQ(valor("SELECT Maxima FROM Categorias WHERE IDCategoria = 5").toDouble(), 150);
    EXPECT_EQ(preguntas(), (QStringList{"Nombre no válido", "Edad no válida", "Edad no válida"}));
    EXPECT_EQ(dialogs::Guion::preguntas()[0].titulo, "Categorías");
    EXPECT_EQ(valor("SELECT Nombre FROM Categorias WHERE IDCategoria = 4").toString(), "Macho recría");
}

TEST_F(CategoriasEIndicesTest, OtrosIndicesSeLeenEnCadaVisitaYSeGuardanSinComprobar)
{
    ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('DiasGestacion', '114'), ('PesoNacimientoMachos', NULL)");
    ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'EdadDestete'");
    abrir();
    elegir("Indice");
    EXPECT_EQ(control("txtDiasGestacion")->text(), "114");
    EXPECT_EQ(control("txtPesoNacimientoMachos")->text(), "");
    EXPECT_EQ(control("TxtEdadDestete")->text(), "");
    // Loading makes no row.
    EXPECT_FALSE(hayParametro("EdadDestete"));
    control("txtDiasGestacion")->setText("abc");
    f->guardarOtroIndice("txtDiasGestacion");
    EXPECT_EQ(parametro("DiasGestacion"), "abc");
    control("TxtEdadDestete")->setText("21");
    f->guardarOtroIndice("TxtEdadDestete");
    EXPECT_EQ(parametro("EdadDestete"), "21");
    // Changed elsewhere: read again at the next visit.
    ejecutar("UPDATE ParametrosVarios SET Valor = '115' WHERE Nombre = 'DiasGestacion'");
    elegir("Categorias");
    elegir("Indice");
    EXPECT_EQ(control("txtDiasGestacion")->text(), "115");
}

} // namespace
