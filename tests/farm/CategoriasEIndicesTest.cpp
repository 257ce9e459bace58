// The "Categorías" and "Otros Indices" tabs: boxes filled by category id and from the
// parameters, and each box's value stored as it is left, with the checks of names and ages.
#include "PruebaParametros.h"

#include "platform/dialogs/Guion.h"

#include <QApplication>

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

TEST_F(CategoriasEIndicesTest, EdadesQueSonNumerosYNombresTalCual)
{
    abrir();
    struct Caso {
        const char* texto;
        bool aceptada;
        double guardada;
    };
    const Caso casos[] = {{"6", true, 6}, {"-3", true, -3}, {"2.5", true, 2.5}, {" 7 ", true, 7},  {"abc", false, 0},
                          {"", false, 0}, {"nan", false, 0}, {"inf", false, 0},  {"1e400", false, 0}};
    for (const Caso& c : casos) {
        ejecutar("UPDATE Categorias SET Maxima = 99 WHERE IDCategoria = 2");
        control("txtEdadM1")->setText(c.texto);
        EXPECT_EQ(f->validarEdadCategoria("txtEdadM1"), c.aceptada) << c.texto;
        EXPECT_EQ(valor("SELECT Maxima FROM Categorias WHERE IDCategoria = 2").toDouble(), c.aceptada ? c.guardada : 99)
            << c.texto;
    }
    // A limit below another category's is no concern here.
    control("txtEdadH2")->setText("0.5");
    EXPECT_TRUE(f->validarEdadCategoria("txtEdadH2"));
    for (const char* nombre : {"Cerda ", "Cerda d'Oro"}) {
        control("txtH5")->setText(nombre);
        EXPECT_TRUE(f->validarNombreCategoria("txtH5"));
        EXPECT_EQ(valor("SELECT Nombre FROM Categorias WHERE IDCategoria = 9").toString(), nombre);
    }
    // The age boxes of categories 7 to 10 are empty and closed whatever the table holds.
    for (int id : {7, 8, 9, 10}) {
        EXPECT_EQ(control(QString("txtEdadLibre%1").arg(id))->text(), "");
        EXPECT_FALSE(control(QString("txtEdadLibre%1").arg(id))->isEnabled());
    }
}

TEST_F(CategoriasEIndicesTest, UnaCajaRehusadaRetieneElFocoSinRevisarLaOtra)
{
    abrir();
    f->show();
    QApplication::setActiveWindow(f);
    QLineEdit* h3 = control("txtH3");
    h3->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != h3)
        GTEST_SKIP() << "la plataforma no da el foco";
    // Two emptied boxes: leaving the first refuses it once, and the focus goes back to it
    // without the second being checked on the way.
    h3->clear();
    control("txtH4")->clear();
    control("txtH4")->setFocus();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(preguntas(), QStringList{"Nombre no válido"});
    EXPECT_EQ(QApplication::focusWidget(), h3);
    EXPECT_EQ(valor("SELECT Nombre FROM Categorias WHERE IDCategoria = 5").toString(), "Hembra Crecimiento II");
    EXPECT_EQ(valor("SELECT Nombre FROM Categorias WHERE IDCategoria = 7").toString(), "Nulípara");
}

TEST_F(CategoriasEIndicesTest, OtroIndiceSinCambioRenuevaSuSello)
{
    ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor, Modificado) VALUES ('DiasGestacion', '114', '2001-01-01 00:00:00')");
    abrir();
    elegir("Indice");
    f->guardarOtroIndice("txtDiasGestacion");
    EXPECT_EQ(parametro("DiasGestacion"), "114");
    EXPECT_NE(valor("SELECT Modificado FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'").toString(), "2001-01-01 00:00:00");
    control("txtDiasGestacion")->clear();
    f->guardarOtroIndice("txtDiasGestacion");
    EXPECT_EQ(parametro("DiasGestacion"), "");
    EXPECT_EQ(cuenta("SELECT count(*) FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'"), 1);
}

} // namespace
