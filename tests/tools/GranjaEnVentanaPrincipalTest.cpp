// A reference farm opens in the main window as any farm file does: the status bar counts its
// animals on the farm, the animal window opens on one of its sows with her number and name, her
// latest parity and her weighings as the farm's rows hold them, and the ribbon's farrowing
// command opens the data-entry grid ready for a new row without a question.
#include "ArchivoFincaPrueba.h"

#include "animals/PanelParto.h"
#include "animals/frmAnimal.h"
#include "entrygrid/frmDatos.h"
#include "granja/GranjaReferencia.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/db/Conexion.h"
#include "platform/grid/Column.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/ValueItems.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStackedWidget>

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
    // whose latest parity has a litter, one that was weighed first; her latest parity with its
    // farrowing date and newest litter, and her weighings.
    qint64 presentes = 0;
    int32_t cerda = 0;
    QString nombre;
    int parto = 0;
    QDate fechaParto;
    QString camada, nacidos, vivos;
    qint64 pesajes = 0;
    {
        auto c = db::Conexion::abrir(ruta, QString());
        presentes = c->valorEscalar("SELECT count(*) FROM Animales WHERE Presente <> 0 AND EsPajilla = 0").toLong();
        const auto fila = c->consultar(
            "SELECT a.IDAnimal, a.Nombre FROM Animales a WHERE a.Presente <> 0 AND a.Sexo <> 0 AND a.Rep <> 0 AND a.IDAnimal > 1 "
            "AND EXISTS (SELECT 1 FROM Camada k WHERE k.IDAnimal = a.IDAnimal AND k.IDParto = "
            "(SELECT max(p.IDParto) FROM Partos p WHERE p.IDAnimal = a.IDAnimal)) "
            "ORDER BY EXISTS (SELECT 1 FROM Pesajes s WHERE s.IDAnimal = a.IDAnimal AND s.Peso > 0) DESC, a.IDAnimal DESC LIMIT 1");
        ASSERT_EQ(fila.filas.size(), 1u);
        cerda = fila.filas[0][0].toInt32();
        nombre = fila.filas[0][1].toString();
        const auto ultimo = c->consultar("SELECT IDParto, Fecha FROM Partos WHERE IDAnimal = ? ORDER BY IDParto DESC LIMIT 1", {cerda});
        ASSERT_EQ(ultimo.filas.size(), 1u);
        parto = ultimo.filas[0][0].toInt32();
        fechaParto = ultimo.filas[0][1].toDate().date();
        const auto ultimaCamada = c->consultar("SELECT IDCamada, Nacidos, NacidosVivos FROM Camada WHERE IDAnimal = ? AND IDParto = ? "
                                         "ORDER BY IDCamada DESC LIMIT 1",
                                         {cerda, parto});
        ASSERT_EQ(ultimaCamada.filas.size(), 1u);
        camada = QString::number(ultimaCamada.filas[0][0].toInt32());
        nacidos = QString::number(ultimaCamada.filas[0][1].toInt32());
        vivos = QString::number(ultimaCamada.filas[0][2].toInt32());
        pesajes = c->valorEscalar("SELECT count(*) FROM Pesajes WHERE IDAnimal = ? AND Peso > 0", {cerda}).toLong();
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

    // Her latest parity's tab: the panel shows its farrowing date and its newest litter.
    ASSERT_TRUE(fechaParto.isValid());
    const QString clave = QString("Parto%1").arg(parto, 2, 10, QChar('0'));
    auto* pestanas = ficha->findChild<controls::TabStrip*>("tabHistoria");
    ASSERT_TRUE(pestanas);
    pestanas->setSelectedKey(clave);
    EXPECT_EQ(pestanas->SelectedKey(), clave);
    EXPECT_EQ(ficha->findChild<QStackedWidget*>("paneles")->currentWidget()->objectName(), "picHistoria5");
    const auto caja = [&](const char* nombreCaja) { return ficha->findChild<QLineEdit*>(nombreCaja)->text(); };
    EXPECT_EQ(caja("txtFechaParto"), PanelParto::TextoFecha(fechaParto));
    EXPECT_EQ(caja("txtIdCamada"), camada);
    EXPECT_EQ(caja("txtNacidos"), nacidos);
    EXPECT_EQ(caja("txtNacidosVivos"), vivos);
    // Her weighings, newest first, one line each.
    ASSERT_GT(pesajes, 0) << "the reference farm weighs its sows";
    auto* pesos = ficha->findChild<controls::ComboBox*>("cboPeso");
    ASSERT_TRUE(pesos);
    EXPECT_EQ(pesos->count(), pesajes);
    EXPECT_NE(pesos->itemText(0), "No hay pesajes registrados para esta cerda");

    // The ribbon's farrowing command: the data-entry grid in front, on its farrowing tab, with
    // no rows but the new one, her among the mothers it offers, and no question asked.
    ventana().CommandBars_Execute(904);
    frmDatos* datos = frmDatos::Instancia();
    ASSERT_TRUE(datos);
    EXPECT_EQ(datos->clave(), "PartosCamada");
    EXPECT_EQ(ventana().areaMdi()->activeSubWindow()->widget(), datos);
    EXPECT_EQ(datos->grdDatos->RecordCount(), 0);
    EXPECT_TRUE(datos->grdDatos->AllowAddNew());
    bool ofrecida = false;
    for (const auto& item : datos->grdDatos->Columns(1).ValueItems().itemsEnLista())
        ofrecida = ofrecida || item.Value.toInt32() == cerda;
    EXPECT_TRUE(ofrecida) << "the mother list offers her";
    EXPECT_EQ(dialogs::Guion::preguntas().size(), 1u) << textosPreguntas().join(" | ").toStdString();
}

} // namespace
