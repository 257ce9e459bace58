// The small animal windows driven headless: the search window (animals and lots), the
// microchip assignment dialog and the picture window.
#include "FincaPrueba.h"

#include "animals/CAnimal.h"
#include "animals/frmAnimalImagen.h"
#include "animals/frmAnimalLista.h"
#include "animals/frmBuscarAnimal.h"
#include "platform/controls/ComboBox.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

class VentanasAnimalTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        dialogs::Guion::limpiar();
        gModoFinca = 0;
        conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre, Presente, NumAsoc, IDPadre) VALUES "
                             "(10, 'Luna', -1, 'R-10', 30), (20, 'Bruma', 0, 'R-20', -1), (30, 'Atlas', -1, 'R-30', -1)");
    }
    void TearDown() override
    {
        gModoFinca = 0;
        FincaPrueba::TearDown();
    }
    static QStringList entradas(const controls::ComboBox* combo)
    {
        QStringList r;
        for (int i = 0; i < combo->count(); ++i)
            r << combo->itemText(i) + "=" + QString::number(combo->itemData(i).toInt());
        return r;
    }
    Variant uno(const QString& sql, const db::Parametros& p = {}) { return conexion()->valorEscalar(sql, p); }
};

TEST_F(VentanasAnimalTest, BuscarAnimalReportaCadaAnimalDeLaLista)
{
    QPointer<frmBuscarAnimal> ventana = new frmBuscarAnimal();
    EXPECT_EQ(ventana->windowTitle(), "Buscar animal");
    EXPECT_EQ(ventana->findChild<QLabel*>("lblTitulo")->text(), "Buscar animal");
    auto* boton = ventana->findChild<QPushButton*>("cmdAbrirAnimal");
    EXPECT_EQ(boton->text(), "Animal");
    auto* combo = ventana->findChild<controls::ComboBox*>("cboIdentifica");
    EXPECT_EQ(entradas(combo), QStringList({"Atlas=30", "[Bruma  NP]=20", "Luna=10"})) << "every animal, present or not";

    std::vector<int32_t> reportados;
    QObject::connect(ventana, &frmBuscarAnimal::Buscar, [&](int32_t n) { reportados.push_back(n); });
    for (int i = 0; i < combo->count(); ++i) {
        ventana->show();
        combo->setCurrentIndex(i);
        boton->click();
        EXPECT_FALSE(ventana->isVisible()) << "a pick hides the window";
    }
    EXPECT_EQ(reportados, (std::vector<int32_t>{30, 20, 10}));

    // A later opening shows the same list with the same entry chosen, even with a new animal.
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (40, 'Nube')");
    ventana->show();
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentIndex(), 2);
    ventana->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ventana.isNull()) << "the close box unloads the window";
}

TEST_F(VentanasAnimalTest, BuscarAnimalAbreConSuTituloYLosNombresEnteros)
{
    const QString largo = QString::fromUtf8("Estrella de la Mañana II");
    conexion()->ejecutar("INSERT INTO Animales (IDAnimal, Nombre) VALUES (50, ?)", {largo});
    frmBuscarAnimal ventana;
    ventana.setAttribute(Qt::WA_DeleteOnClose, false);
    ventana.show();
    // The title bar holds the title beside the window manager's icon and buttons.
    const QFontMetrics titulo(QApplication::font());
    EXPECT_GE(ventana.width(), titulo.horizontalAdvance(ventana.windowTitle()) + 150);
    auto* combo = ventana.findChild<controls::ComboBox*>("cboIdentifica");
    EXPECT_GT(combo->width(), QFontMetrics(combo->font()).horizontalAdvance(largo) + 20) << "the arrow beside the name";
    ventana.close();
}

TEST_F(VentanasAnimalTest, BuscarSinEleccionReportaElUltimoNumero)
{
    frmBuscarAnimal ventana;
    ventana.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* combo = ventana.findChild<controls::ComboBox*>("cboIdentifica");
    int32_t reportado = -5;
    QObject::connect(&ventana, &frmBuscarAnimal::Buscar, [&](int32_t n) { reportado = n; });
    combo->setCurrentIndex(-1);
    ventana.BuscarAnimal();
    EXPECT_EQ(reportado, 0) << "nothing chosen ever: 0, after the handler's message";
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 1u);
    EXPECT_TRUE(dialogs::Guion::preguntas()[0].texto.startsWith("Faltan Datos"));

    combo->setCurrentIndex(2);
    ventana.BuscarAnimal();
    combo->setCurrentIndex(-1);
    ventana.BuscarAnimal();
    EXPECT_EQ(reportado, 10) << "the number last chosen";
}

TEST_F(VentanasAnimalTest, BuscarLoteEnModoCeba)
{
    gModoFinca = 1;
    conexion()->ejecutar("INSERT INTO Lote (IDLote, Nombre, FechaFin) VALUES (7, 'Lote B', NULL), "
                         "(8, 'Lote A', '2024-01-05 00:00:00'), (9, 'Lote C', '1899-12-30 00:00:00')");
    frmBuscarAnimal ventana;
    ventana.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(ventana.windowTitle(), "Buscar lote");
    EXPECT_EQ(ventana.findChild<QLabel*>("lblTitulo")->text(), "Buscar lote");
    EXPECT_EQ(ventana.findChild<QPushButton*>("cmdAbrirAnimal")->text(), "Lote");
    auto* combo = ventana.findChild<controls::ComboBox*>("cboIdentifica");
    EXPECT_EQ(entradas(combo), QStringList({"Lote A=8", "Lote B=7", "[Lote C  IN]=9"})) << "lots, not animals";
    int32_t reportado = 0;
    QObject::connect(&ventana, &frmBuscarAnimal::Buscar, [&](int32_t n) { reportado = n; });
    combo->setCurrentIndex(1);
    ventana.findChild<QPushButton*>("cmdAbrirAnimal")->click();
    EXPECT_EQ(reportado, 7);
}

TEST_F(VentanasAnimalTest, AsignarMicrochipSoloEscribeElChip)
{
    conexion()->ejecutar("UPDATE Animales SET Puntaje = '8', Rep = -1, Familia = 'F1', Modificado = '2020-01-01 00:00:00'");
    frmAnimalLista dialogo;
    dialogo.Microchip = " 900-ABC ";
    auto* combo = dialogo.findChild<controls::ComboBox*>("cboIdentifica");
    EXPECT_EQ(entradas(combo), QStringList({"                 Seleccione=-1", "Atlas=30", "[Bruma  NP]=20", "Luna=10"}));
    ASSERT_TRUE(dialogo.oAnimalMicro);
    EXPECT_FALSE(dialogo.Exito());

    // The placeholder, and nothing chosen, are refused with a message.
    for (int indice : {0, -1}) {
        dialogs::Guion::limpiar();
        combo->setCurrentIndex(indice);
        dialogo.cmdAsignar_Click();
        ASSERT_EQ(dialogs::Guion::preguntas().size(), 1u);
        EXPECT_EQ(dialogs::Guion::preguntas()[0].texto, "Debe seleccionar un animal de la lista.");
        EXPECT_FALSE(dialogo.Exito());
    }
    EXPECT_EQ(uno("SELECT count(*) FROM Animales WHERE NumeroMicrochip IS NOT NULL").toLong(), 0);

    dialogs::Guion::limpiar();
    combo->setCurrentIndex(3);  // Luna, whose sire is Atlas
    dialogo.cmdAsignar_Click();
    EXPECT_TRUE(dialogo.Exito());
    EXPECT_TRUE(dialogs::Guion::preguntas().empty());
    EXPECT_EQ(dialogo.oAnimalMicro->IDAnimal, 10);
    EXPECT_EQ(uno("SELECT NumeroMicrochip FROM Animales WHERE IDAnimal = 10").toString(), " 900-ABC ");
    EXPECT_EQ(uno("SELECT NumAsoc || '|' || Puntaje || '|' || Rep || '|' || Familia FROM Animales WHERE IDAnimal = 10")
                  .toString(),
              "R-10|8.0|-1|F1")
        << "the rest of the animal stays as stored";
    EXPECT_EQ(uno("SELECT NumAsoc FROM Animales WHERE IDAnimal = 30").toString(), "R-30") << "the sire is not touched";
    EXPECT_NE(uno("SELECT Modificado FROM Animales WHERE IDAnimal = 10").toString(), "2020-01-01 00:00:00");

    // An animal no longer on the farm can receive a chip too; Cancel stores nothing.
    combo->setCurrentIndex(2);
    dialogo.Microchip = "777";
    dialogo.cmdAsignar_Click();
    EXPECT_TRUE(dialogo.Exito());
    EXPECT_EQ(uno("SELECT NumeroMicrochip FROM Animales WHERE IDAnimal = 20").toString(), "777");

    frmAnimalLista otro;
    otro.Microchip = "555";
    otro.findChild<controls::ComboBox*>("cboIdentifica")->setCurrentIndex(1);
    otro.findChild<QPushButton*>("cmdCancelar")->click();
    EXPECT_FALSE(otro.Exito());
    EXPECT_EQ(uno("SELECT count(*) FROM Animales WHERE NumeroMicrochip = '555'").toLong(), 0);
}

TEST_F(VentanasAnimalTest, ImagenSeGuardaYSeMuestra)
{
    conexion()->ejecutar("UPDATE Animales SET Modificado = '2020-01-01 00:00:00'");
    const QString roja = carpeta() + "/roja.png";
    const QString azul = carpeta() + "/azul.png";
    QImage imagen(8, 6, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    ASSERT_TRUE(imagen.save(roja));
    imagen.fill(Qt::blue);
    ASSERT_TRUE(imagen.save(azul));
    const QString noImagen = carpeta() + "/texto.png";
    {
        QFile f(noImagen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no soy una imagen");
    }
    const int temporalesAntes = QDir(QDir::tempPath()).entryList({"TMP*"}, QDir::Files).size();

    auto* ventana = new frmAnimalImagen();
    ventana->setAttribute(Qt::WA_DeleteOnClose, false);
    ventana->lIDAnimal = 10;
    ventana->show();
    auto* cuadro = ventana->findChild<QLabel*>("picAnimal");
    EXPECT_TRUE(cuadro->pixmap().isNull()) << "no picture stored yet";

    dialogs::Guion::encolar("Archivo", roja);
    ventana->findChild<QPushButton*>("cmdBuscar")->click();
    ASSERT_EQ(dialogs::Guion::preguntas().size(), 1u);
    EXPECT_EQ(dialogs::Guion::preguntas()[0].titulo, " Seleccionar imagen para grabar en campo OLE ");
    EXPECT_FALSE(cuadro->pixmap().isNull());
    EXPECT_FALSE(uno("SELECT Imagen FROM Animales WHERE IDAnimal = 10").esNull());
    EXPECT_EQ(uno("SELECT Modificado FROM Animales WHERE IDAnimal = 10").toDate(), Fecha::crear(2020, 1, 1))
        << "storing the picture leaves the stamp";

    dialogs::Guion::encolar("Archivo", azul);
    ventana->cmdBuscar_Click();
    // A file that is not a picture, and a cancel, change nothing.
    const QString antes = uno("SELECT hex(Imagen) FROM Animales WHERE IDAnimal = 10").toString();
    dialogs::Guion::encolar("Archivo", noImagen);
    ventana->cmdBuscar_Click();
    dialogs::Guion::encolar("Archivo", QString());
    ventana->cmdBuscar_Click();
    EXPECT_FALSE(antes.isEmpty());
    EXPECT_EQ(uno("SELECT hex(Imagen) FROM Animales WHERE IDAnimal = 10").toString(), antes);
    delete ventana;

    // Shown again in a new window: the last picture chosen, the blue one.
    frmAnimalImagen otra;
    otra.setAttribute(Qt::WA_DeleteOnClose, false);
    otra.lIDAnimal = 10;
    otra.show();
    const QImage mostrada = otra.findChild<QLabel*>("picAnimal")->pixmap().toImage();
    ASSERT_FALSE(mostrada.isNull());
    EXPECT_EQ(QColor(mostrada.pixel(1, 1)), QColor(Qt::blue));

    frmAnimalImagen sinAnimal;
    sinAnimal.setAttribute(Qt::WA_DeleteOnClose, false);
    sinAnimal.lIDAnimal = 999;
    sinAnimal.show();
    EXPECT_TRUE(sinAnimal.findChild<QLabel*>("picAnimal")->pixmap().isNull());
    EXPECT_EQ(QDir(QDir::tempPath()).entryList({"TMP*"}, QDir::Files).size(), temporalesAntes) << "no temporary file left";
}

} // namespace
