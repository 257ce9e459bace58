// The parity panel of the animal window driven headless: a parity tab fills the panel, parity 0
// hides its farrowing frames, the litter selector and the offspring selector answer, the
// buttons hand their tab to the data-entry grid window, a parity is deleted from its tab, and
// the panel's layout holds at the window's default size.
#include "FichaAnimalPrueba.h"
#include "RevisionDiseno.h"

#include "animals/PanelParto.h"
#include "animals/frmAnimal.h"
#include "farm/VentanasVecinas.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TabStrip.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

using dialogs::Guion;

class frmAnimalPartosTest : public VentanaAnimalPrueba {
protected:
    void SetUp() override
    {
        VentanaAnimalPrueba::SetUp();
        auto c = conexion();
        c->ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('DiasGestacion', '114')");
        c->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Sexo, IDMadre, Nacimiento, Presente) VALUES "
                    "(101, 'Lia', -1, 10, '2024-01-15 00:00:00', -1), (102, 'Leo', 0, 10, '2024-01-15 00:00:00', -1)");
        c->ejecutar("UPDATE Partos SET IDCria = 101, Sexo = -1, Peso = 1.4, IDCria2 = 102 WHERE IDAnimal = 10 AND IDParto = 2");
        c->ejecutar("INSERT INTO CaloresServicios (IDAnimal, IDToro, Fecha, EsServicio) VALUES (10, 20, '2024-03-01 00:00:00', -1)");
        c->ejecutar("INSERT INTO ControlLechero (IDAnimal, Fecha, Litros, EsPrimero) VALUES (10, '2024-01-25 00:00:00', 10, -1), "
                    "(10, '2024-02-24 00:00:00', 20, 0), (10, '2024-03-25 00:00:00', 15, 0)");
        c->ejecutar("INSERT INTO Camada (IDCamada, IDAnimal, IDParto, FechaCamada, Nacidos, NacidosVivos, PesoAlNacer) VALUES "
                    "(501, 10, 2, '2024-01-15 00:00:00', 12, 11, 1.5), (502, 10, 2, '2024-01-18 00:00:00', 3, 3, 1.2)");
        c->ejecutar("INSERT INTO DesteteCamada (IDAnimal, IDCamada, FechaDestete, NumeroLechonesDestetos, PesoDestete) "
                    "VALUES (10, 501, '2024-02-09 00:00:00', 10, 6.5)");
    }
    void TearDown() override
    {
        VentanasVecinas::registrar("frmDatos", {});
        VentanasVecinas::registrar("DimensionarFrmDatos", {});
        VentanaAnimalPrueba::TearDown();
    }
    void pestana(const QString& clave) { w<controls::TabStrip>("tabHistoria")->setSelectedKey(clave); }
    QString f(int anio, int mes, int dia) const { return PanelParto::TextoFecha(QDate(anio, mes, dia)); }
    bool visible(const QString& nombre) const { return !w(nombre)->isHidden(); }
    QString elegida(const QString& lista) const { return w<controls::ComboBox>(lista)->currentText(); }
};

TEST_F(frmAnimalPartosTest, LaPestanaDeUnPartoLlenaElPanel)
{
    abrir(10);
    pestana("Parto02");
    EXPECT_EQ(w<QStackedWidget>("paneles")->currentWidget()->objectName(), "picHistoria5");
    EXPECT_TRUE(visible("fraDatosParto") && visible("fraLeche"));
    EXPECT_EQ(texto("txtFechaParto"), f(2024, 1, 15));
    EXPECT_EQ(texto("txtFechaPartoAnterior"), f(2023, 2, 1));
    EXPECT_EQ(w<QLabel>("LabelPartoAnterior")->text(), "Fecha parto anterior");
    EXPECT_EQ(texto("txtInterparto"), "348");
    EXPECT_TRUE(visible("cboCriaParto")) << "the farrowing recorded two offspring";
    EXPECT_FALSE(visible("txtCriaParto"));
    EXPECT_EQ(entradas("cboCriaParto"), QStringList({"Lia=101", "Leo=102"}));
    EXPECT_EQ(texto("txtSexoParto"), "Hembra");
    EXPECT_EQ(texto("txtPesoNacimientoCria"), "1.4");
    EXPECT_EQ(entradas("cboCrias"), QStringList({"Leo=102", "Lia=101"}));
    EXPECT_TRUE(elegida("cboServicioParto").startsWith("01 " + f(2024, 3, 1)));
    EXPECT_EQ(entradas("cboPalpacionParto"), QStringList{"No hay palpaciones registradas para este parto=0"});
    EXPECT_EQ(elegida("cboPeso"), "No hay pesajes registrados para esta cerda");
    // The lactation: 10, 20 and 15 litres 10, 40 and 70 days after the farrowing.
    EXPECT_EQ(texto("txtOrdeño"), f(2024, 1, 25));
    EXPECT_EQ(texto("txtLitros"), "990");
    EXPECT_EQ(texto("txtProduccion305Dias"), "990");
    EXPECT_EQ(texto("txtDuracion"), "71");
    EXPECT_EQ(texto("txtPromedio"), "13.94");
    EXPECT_FALSE(w("txtLitros")->isEnabled()) << "shows values only";
    EXPECT_FALSE(w("txtProduccion305Dias")->isEnabled()) << "the 305-day cut was not reached";
    EXPECT_EQ(texto("txtDiasAbiertos"), QString::number(QDate(2024, 1, 15).daysTo(QDate::currentDate())));
    // Two litters: the selector replaces the date box, the newest is shown.
    EXPECT_TRUE(visible("cboCamada"));
    EXPECT_FALSE(visible("txtFechaCamada"));
    EXPECT_EQ(entradas("cboCamada"), QStringList({f(2024, 1, 18) + "=502", f(2024, 1, 15) + "=501"}));
    EXPECT_EQ(texto("txtIdCamada"), "502");
    EXPECT_EQ(texto("txtAtetesMas"), "0");
    EXPECT_EQ(texto("txtDestetos"), "");
    EXPECT_TRUE(w("cmdBorrar")->isEnabled()) << "the last parity";

    // The older litter chosen: its figures and weaning; the selector keeps both dates.
    auto* camada = w<controls::ComboBox>("cboCamada");
    camada->setCurrentIndex(1);
    emit camada->activated(1);
    EXPECT_EQ(texto("txtIdCamada"), "501");
    EXPECT_EQ(texto("txtNacidos"), "12");
    EXPECT_EQ(texto("txtEdadDestete"), "25");
    EXPECT_EQ(texto("txtPesoAj21Dias"), "57.00");
    EXPECT_EQ(camada->count(), 2);

    // The other offspring chosen: its sex.
    auto* crias = w<controls::ComboBox>("cboCriaParto");
    crias->setCurrentIndex(1);
    emit crias->activated(1);
    EXPECT_EQ(texto("txtSexoParto"), "Macho");
    conexion()->ejecutar("DELETE FROM Animales WHERE IDAnimal = 102");
    emit crias->activated(1);
    EXPECT_EQ(texto("txtSexoParto"), "") << "an offspring no longer in the farm file";

    // Parity 0: no farrowing frames, no offspring, and no deletion of the row she carries.
    pestana("Parto00");
    EXPECT_FALSE(visible("fraDatosParto") || visible("fraLeche"));
    EXPECT_EQ(texto("txtFechaParto"), "");
    EXPECT_EQ(texto("txtCriaParto"), "");
    EXPECT_EQ(texto("txtIdCamada"), "");
    EXPECT_FALSE(w("cmdBorrar")->isEnabled());
    // Parity 1: the age at the first farrowing; a later farrowing keeps it from deletion.
    pestana("Parto01");
    EXPECT_EQ(w<QLabel>("LabelPartoAnterior")->text(), "Edad al primer parto");
    EXPECT_EQ(texto("txtFechaPartoAnterior"), "13 m -9 d");
    EXPECT_FALSE(w("cmdBorrar")->isEnabled());
    EXPECT_TRUE(mensajes().isEmpty());
}

TEST_F(frmAnimalPartosTest, LosBotonesLlevanALaGrillaDeDatos)
{
    QVariantMap abierta;
    QVariantMap medidas;
    VentanasVecinas::registrar("frmDatos", [&](const QVariantMap& a) { abierta = a; });
    VentanasVecinas::registrar("DimensionarFrmDatos", [&](const QVariantMap& a) { medidas = a; });
    abrir(10);
    m_ventana->move(200 / 15, 1005 / 15);
    pestana("Parto02");
    struct Caso {
        const char* boton;
        const char* clave;
        const char* titulo;
        const char* ayuda;
        int arriba, izquierda, ancho, alto;
    };
    const Caso casos[] = {
        {"cmdCamadaAtetes", "Atetes", "Atetes", "", 1450, 500, 12000, 4000},
        {"cmdDestetes", "DesteteCamada", "Destetes", "", 1450, 500, 10000, 4000},
        {"cmdCondicionesCorporales", "CondicionCorporal", "Condición corporal", "Condición corporal", 5150, 4000, 6000, 4000},
    };
    for (const Caso& c : casos) {
        clic(c.boton);
        EXPECT_EQ(abierta.value("clave").toString(), c.clave);
        EXPECT_EQ(abierta.value("titulo").toString(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(abierta.value("ayuda").toString(), QString::fromUtf8(c.ayuda));
        EXPECT_EQ(medidas.value("Top").toInt(), m_ventana->y() * 15 + c.arriba) << c.boton;
        EXPECT_EQ(medidas.value("Left").toInt(), m_ventana->x() * 15 + c.izquierda) << c.boton;
        EXPECT_EQ(medidas.value("Width").toInt(), c.ancho);
        EXPECT_EQ(medidas.value("Height").toInt(), c.alto);
    }
}

TEST_F(frmAnimalPartosTest, BorrarElUltimoParto)
{
    abrir(10);
    pestana("Parto02");
    Guion::responder(dialogs::vbNo);
    clic("cmdBorrar");
    EXPECT_EQ(mensajes(), QStringList{"Al borrar este parto se borra toda la información asociada. Desea continuar ?."});
    EXPECT_EQ(uno("SELECT count(*) FROM Partos WHERE IDAnimal = 10").toInt32(), 3) << "No changes nothing";
    EXPECT_EQ(pestanas().size(), 9);

    Guion::responder(dialogs::vbYes);
    clic("cmdBorrar");
    EXPECT_EQ(uno("SELECT count(*) FROM Partos WHERE IDAnimal = 10").toInt32(), 2);
    EXPECT_EQ(uno("SELECT count(*) FROM Animales WHERE IDAnimal IN (101, 102)").toInt32(), 0);
    EXPECT_EQ(uno("SELECT count(*) FROM Camada WHERE IDAnimal = 10").toInt32(), 0);
    EXPECT_EQ(uno("SELECT count(*) FROM ControlLechero").toInt32(), 0);
    EXPECT_FALSE(pestanas().contains("Parto02=Parto 2"));
    EXPECT_EQ(w<controls::TabStrip>("tabHistoria")->SelectedKey(), "Parto01") << "the tab before it";
    EXPECT_EQ(texto("txtFechaParto"), f(2023, 2, 1)) << "and its panel";
    EXPECT_EQ(elegida("cboIdentifica"), "Luna");
    EXPECT_FALSE(entradas("cboIdentifica").contains("Lia=101")) << "the selector was read again";
}

TEST_F(frmAnimalPartosTest, DisenoDelPanel)
{
    conexion()->ejecutar("INSERT INTO Pesajes (IDAnimal, Fecha, Peso) VALUES (10, '2024-02-01 00:00:00', 185.5), "
                         "(10, '2024-01-01 00:00:00', 190)");
    conexion()->ejecutar("INSERT INTO RazaCamada (IDCamada, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2) VALUES (502, 1, 1, 2, 2, 1, 2)");
    abrir(10);
    m_ventana->show();
    const QString carpeta = QDir(QCoreApplication::applicationDirPath()).filePath("capturas");
    QDir().mkpath(carpeta);
    for (const char* clave : {"Parto02", "Parto00"}) {
        pestana(clave);
        EXPECT_TRUE(disenoCorrecto(m_ventana)) << clave;
        m_ventana->grab().save(carpeta + "/frmAnimal" + clave + ".png");
    }
    EXPECT_LE(m_ventana->height(), 1000) << "fits a usual screen";
}

} // namespace
