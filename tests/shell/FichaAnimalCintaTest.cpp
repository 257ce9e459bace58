// The ribbon's animal record commands: they open the animal window in the work area once, and
// bring it to the front when it is open already.
#include "VentanaPrincipalPrueba.h"

#include "animals/EstadoVentanaAnimal.h"
#include "animals/frmAnimal.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class FichaAnimalCintaTest : public VentanaPrincipalPrueba {};

TEST_F(FichaAnimalCintaTest, LaFichaAnimalSeAbreUnaVezYPasaAlFrente)
{
    abrirFincaNueva();
    // The birthplace lists read the farm record's place catalogue.
    conexion()->ejecutarScript(
        "CREATE TABLE IF NOT EXISTS Paises (IDPais INTEGER PRIMARY KEY, Codigo VARCHAR(2), Nombre VARCHAR(50));"
        "CREATE TABLE IF NOT EXISTS Departamentos (IDDepartamento INTEGER, NombreDepartamento VARCHAR(60), IDPais INTEGER);"
        "CREATE TABLE IF NOT EXISTS Municipios (IDDepartamento INTEGER, IDMunicipio INTEGER, NombreMunicipio VARCHAR(60));"
        "INSERT INTO Animales (IDAnimal, Nombre, Sexo) VALUES (10, 'Luna', -1);");
    iniciar(0);
    EXPECT_TRUE(ventana().comandoDisponible(801));
    gRegistroGrabado = true;
    ventana().CommandBars_Execute(801);
    EXPECT_FALSE(gRegistroGrabado) << "the window tells afresh whether it saved a movement";
    frmAnimal* ficha = frmAnimal::abierta();
    ASSERT_TRUE(ficha);
    ASSERT_TRUE(ventana().areaMdi()->activeSubWindow());
    EXPECT_EQ(ventana().areaMdi()->activeSubWindow()->widget(), ficha) << "in the work area, in front";
    EXPECT_TRUE(ficha->findChild<QLineEdit*>("txtNumero")->text().isEmpty()) << "on a new animal";

    ventana().CommandBars_Execute(803);
    EXPECT_EQ(frmAnimal::abierta(), ficha) << "the open window, not a second one";
    int fichas = 0;
    for (QMdiSubWindow* m : ventana().areaMdi()->subWindowList())
        fichas += qobject_cast<frmAnimal*>(m->widget()) ? 1 : 0;
    EXPECT_EQ(fichas, 1);
}

} // namespace
