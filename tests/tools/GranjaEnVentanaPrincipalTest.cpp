// A reference farm opens in the main window as any farm file does: the status bar counts its
// animals on the farm, and the animal window opens on one of its sows with her number and name.
#include "ArchivoFincaPrueba.h"

#include "animals/frmAnimal.h"
#include "granja/GranjaReferencia.h"
#include "platform/db/Conexion.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class GranjaEnVentanaPrincipalTest : public ArchivoFincaPrueba {};

TEST_F(GranjaEnVentanaPrincipalTest, LaVentanaPrincipalCuentaSusAnimalesYAbreLaFichaDeUnaCerda)
{
    const QString ruta = carpeta() + "/Referencia.fin";
    granja::OpcionesGranja opciones;
    opciones.cerdas = 40;
    opciones.anios = 2;
    opciones.semilla = 11;
    granja::crearGranja(rutaPlantilla(), ruta, opciones, QString());

    // What the farm holds, by SQL of our own: the animals on the farm, and a sow still there
    // that has farrowed.
    qint64 presentes = 0;
    int32_t cerda = 0;
    QString nombre;
    {
        auto c = db::Conexion::abrir(ruta, QString());
        presentes = c->valorEscalar("SELECT count(*) FROM Animales WHERE Presente <> 0 AND EsPajilla = 0").toLong();
        const auto fila = c->consultar("SELECT a.IDAnimal, a.Nombre FROM Animales a WHERE a.Presente <> 0 AND a.Sexo <> 0 "
                                       "AND a.Rep <> 0 AND a.IDAnimal > 1 AND EXISTS (SELECT 1 FROM Camada k "
                                       "WHERE k.IDAnimal = a.IDAnimal) ORDER BY a.IDAnimal DESC LIMIT 1");
        ASSERT_EQ(fila.filas.size(), 1u);
        cerda = fila.filas[0][0].toInt32();
        nombre = fila.filas[0][1].toString();
        // Backed up today: opening asks for no reminder.
        c->ejecutar("DELETE FROM ParametrosVarios WHERE Nombre = 'FechaUltimaCopiaExterna'");
        c->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('FechaUltimaCopiaExterna', ?)",
                    {QDate::currentDate().toString("yyyy-MM-dd")});
        c->cerrar();
    }
    ASSERT_GT(presentes, 40);

    iniciar();
    elegirArchivo(ruta);
    ventana().CommandBars_Execute(400);
    ASSERT_TRUE(ConexionFinca::abierta());
    EXPECT_EQ(dialogs::Guion::preguntas().size(), 1u) << "only the file: " << textosPreguntas().join(" | ").toStdString();
    EXPECT_EQ(panel("TotalAnimales"), QString("%1 Animales en la finca ").arg(presentes));

    frmAnimal* ficha = frmAnimal::AbrirFichaPorID(cerda);
    ASSERT_TRUE(ficha);
    ASSERT_TRUE(ventana().areaMdi()->activeSubWindow());
    EXPECT_EQ(ventana().areaMdi()->activeSubWindow()->widget(), ficha) << "in the work area, in front";
    EXPECT_EQ(ficha->findChild<QLineEdit*>("txtNumero")->text(), QString::number(cerda));
    EXPECT_EQ(ficha->findChild<QLineEdit*>("txtNombre")->text(), nombre);
}

} // namespace
