// The report header flags and image, the reader and scale ports, and the wiping of the
// synchronisation state, on the parameters window.
#include "PruebaParametros.h"

#include "farm/EncabezadoInformes.h"
#include "listings/EncabezadoListado.h"
#include "platform/controls/ComboBox.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"

#include <QCheckBox>
#include <QFile>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QImage>
#include <QTextEdit>

using dialogs::Guion;

namespace {

class TitulosYPuertosTest : public PruebaParametros {
protected:
    QCheckBox* casilla(const QString& n) { return control<QCheckBox>(n); }
    QTextEdit* titulo() { return control<QTextEdit>("txtTitulo"); }
    // The title box left as the user leaves it.
    void dejarTitulo()
    {
        QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(titulo(), &salida);
    }
};

TEST_F(TitulosYPuertosTest, CadaCambioDeLasCasillasDejaUnaFilaYSuRegistroDeEliminacion)
{
    ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('TextoTitulo', 'Granja La Esperanza'), "
             "('Imagen', 'res\\logo-velmor-reporte.jpg'), ('verEncabezados', '3')");
    abrir();
    elegir("Titulos");
    EXPECT_EQ(titulo()->toPlainText(), "Granja La Esperanza");
    EXPECT_TRUE(casilla("chkMostrarTitulo")->isChecked());
    EXPECT_TRUE(casilla("chkMostrarLogo")->isChecked());
    // The loader rewrote the row once per box it changed.
    EXPECT_EQ(eliminados("ParametrosVarios").size(), 2);
    const struct {
        bool titulo, logo;
        const char* valor;
    } casos[] = {{true, false, "1"}, {false, false, "0"}, {false, true, "2"}, {true, true, "3"}};
    for (const auto& c : casos) {
        casilla("chkMostrarTitulo")->setChecked(c.titulo);
        casilla("chkMostrarLogo")->setChecked(c.logo);
        EXPECT_EQ(parametro("verEncabezados"), c.valor);
        EXPECT_EQ(cuenta("SELECT count(*) FROM ParametrosVarios WHERE Nombre = 'verEncabezados'"), 1);
    }
    EXPECT_EQ(EncabezadoInformes::rutaImagen("res\\logo-velmor-reporte.jpg"),
              fs::AppPaths::enCarpetaPrograma("res/logo-velmor-reporte.jpg"));
}

TEST_F(TitulosYPuertosTest, SinTituloNiImagenSusCasillasSeApaganYElLogoElegidoSeCopia)
{
    abrir();
    elegir("Titulos");
    EXPECT_FALSE(casilla("chkMostrarTitulo")->isEnabled());
    EXPECT_FALSE(casilla("chkMostrarLogo")->isEnabled());
    const QString origen = carpeta() + "/otra/logo.bmp";
    QDir().mkpath(carpeta() + "/otra");
    QImage(8, 8, QImage::Format_RGB32).save(origen);
    Guion::encolar("Archivo", origen);
    f->cmdLogo_Click();
    const QString copia = fs::AppPaths::enCarpetaPrograma("imagenes") + "/logo.bmp";
    EXPECT_TRUE(QFile::exists(copia));
    EXPECT_EQ(control("txtLogo")->text(), copia);
    EXPECT_EQ(parametro("Imagen"), copia);
    EXPECT_TRUE(casilla("chkMostrarLogo")->isEnabled());
    // Cancel changes nothing.
    Guion::encolar("Archivo", QString());
    f->cmdLogo_Click();
    EXPECT_EQ(parametro("Imagen"), copia);

    // The next listing page heads with the chosen picture and the title typed, as the boxes say.
    titulo()->setPlainText("Granja Los Pinos");
    dejarTitulo();
    casilla("chkMostrarLogo")->setChecked(true);
    casilla("chkMostrarTitulo")->setChecked(true);
    const QString pagina = basListados::Encabezado(QDateTime::currentDateTime(), 0);
    EXPECT_TRUE(pagina.contains("<img src='" + copia + "'>"));
    EXPECT_TRUE(pagina.contains("<h3>Granja Los Pinos</h3>"));
    casilla("chkMostrarLogo")->setChecked(false);
    EXPECT_FALSE(basListados::Encabezado(QDateTime::currentDateTime(), 0).contains("<img"));
}

TEST_F(TitulosYPuertosTest, ElTituloSeGuardaAlDejarloYVaciadoNo)
{
    ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('TextoTitulo', 'Granja Vieja')");
    abrir();
    elegir("Titulos");
    // Loading counts as a change: leaving the box stores the title again.
    dejarTitulo();
    EXPECT_EQ(eliminados("ParametrosVarios").size(), 1);
    dejarTitulo();
    EXPECT_EQ(eliminados("ParametrosVarios").size(), 1) << "unchanged since it was stored";
    titulo()->setPlainText("Granja <La Nueva>");
    dejarTitulo();
    EXPECT_EQ(parametro("TextoTitulo"), "Granja <La Nueva>");
    EXPECT_EQ(cuenta("SELECT count(*) FROM ParametrosVarios WHERE Nombre = 'TextoTitulo'"), 1);
    EXPECT_EQ(eliminados("ParametrosVarios").size(), 2);
    // Emptied: the box to show it is switched off, the stored title stays.
    titulo()->clear();
    EXPECT_FALSE(casilla("chkMostrarTitulo")->isEnabled());
    dejarTitulo();
    EXPECT_EQ(parametro("TextoTitulo"), "Granja <La Nueva>");
    titulo()->setPlainText("Otra");
    EXPECT_TRUE(casilla("chkMostrarTitulo")->isEnabled());
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(TitulosYPuertosTest, ImagenQueFaltaSeAvisaYElRestoSeCarga)
{
    const QString carpetaImagenes = fs::AppPaths::enCarpetaPrograma("imagenes");
    QDir().mkpath(carpetaImagenes);
    struct Caso {
        QString imagen;
        QStringList avisos;
    };
    const Caso casos[] = {{carpetaImagenes + "/no-esta.jpg", {"No se encontró el archivo"}},
                          {carpeta() + "/sin-carpeta/logo.jpg", {}}};
    for (const Caso& c : casos) {
        Guion::limpiar();
        ejecutar("DELETE FROM ParametrosVarios WHERE Nombre IN ('Imagen', 'TextoTitulo', 'verEncabezados')");
        ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('Imagen', ?), ('TextoTitulo', 'Granja'), "
                 "('verEncabezados', '1')",
                 {c.imagen});
        abrir();
        elegir("Titulos");
        EXPECT_EQ(preguntas(), c.avisos) << c.imagen.toStdString();
        EXPECT_EQ(titulo()->toPlainText(), "Granja");
        EXPECT_TRUE(casilla("chkMostrarTitulo")->isChecked());
        EXPECT_TRUE(casilla("chkMostrarLogo")->isEnabled());
        delete f;
    }
}

TEST_F(TitulosYPuertosTest, PuertosSeCarganYSeAplican)
{
    ejecutar("DELETE FROM ParametrosVarios WHERE Nombre IN ('PuertoSensor', 'PuertoBascula', 'TiempoEsperaSensor')");
    ejecutar("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('VelocidadSensor', '1200'), ('VelocidadBascula', '19200')");
    abrir();
    elegir("Puertos");
    // Missing rows are made; an unknown speed shows 9600.
    EXPECT_TRUE(hayParametro("PuertoSensor"));
    EXPECT_EQ(parametro("TiempoEsperaSensor"), "2");
    EXPECT_EQ(combo("cboPuertoSensor")->currentText(), "Seleccionar Puerto");
    EXPECT_EQ(combo("cboPuertoSensor")->count(), 31);
    EXPECT_EQ(combo("cboVelocidadSensor")->currentText(), "9600");
    EXPECT_EQ(combo("cboVelocidadBascula")->currentText(), "19200");
    EXPECT_EQ(control("txtTiempoEsperaLector")->text(), "2");

    // The same port for both: refused, nothing stored.
    combo("cboPuertoSensor")->setCurrentIndex(3);
    combo("cboPuertoBascula")->setCurrentIndex(3);
    control("txtTiempoEsperaLector")->setText("5");
    f->cmdAplicarPuertos_Click();
    EXPECT_EQ(preguntas(), QStringList{"No se puede configurar el mismo puerto para los dos sensores."});
    EXPECT_EQ(parametro("PuertoSensor"), "");
    EXPECT_EQ(parametro("TiempoEsperaSensor"), "2");

    // Reader on COM3, scale not chosen: the scale keeps its stored port; a wait time of
    // letters is not stored, the speeds are, and the success follows.
    ejecutar("UPDATE ParametrosVarios SET Valor = '7' WHERE Nombre = 'PuertoBascula'");
    Guion::limpiar();
    combo("cboPuertoBascula")->setCurrentIndex(0);
    control("txtTiempoEsperaLector")->setText("cinco");
    combo("cboVelocidadSensor")->setCurrentIndex(combo("cboVelocidadSensor")->findText("115200"));
    f->cmdAplicarPuertos_Click();
    EXPECT_EQ(preguntas(), (QStringList{"El tiempo de espera del lector de microchip configurado no es válido.",
                                        "La configuración de puertos fue salvada correctamente."}));
    EXPECT_EQ(parametro("PuertoSensor"), "3");
    EXPECT_EQ(parametro("PuertoBascula"), "7");
    EXPECT_EQ(parametro("TiempoEsperaSensor"), "2");
    EXPECT_EQ(parametro("VelocidadSensor"), "115200");
    // Reloaded: the stored port shows.
    elegir("Ecosistema");
    elegir("Puertos");
    EXPECT_EQ(combo("cboPuertoBascula")->currentText(), "COM7");
}

TEST_F(TitulosYPuertosTest, BorrarDatosDeCentralizacionTrasConfirmar)
{
    ejecutar("INSERT INTO DatosCentralizacion (NombreTabla) VALUES ('Animales'), ('Partos')");
    abrir();
    elegir("Ecosistema");
    Guion::responder(dialogs::vbNo);
    f->cmdBorrarDatosCentralizacion_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM DatosCentralizacion"), 2);
    Guion::responder(dialogs::vbYes);
    f->cmdBorrarDatosCentralizacion_Click();
    EXPECT_EQ(cuenta("SELECT count(*) FROM DatosCentralizacion"), 0);
    ASSERT_EQ(Guion::preguntas().size(), 3u);
    EXPECT_EQ(Guion::preguntas()[0].titulo, "Atención");
    EXPECT_EQ(Guion::preguntas()[2].texto, "Proceso finalizado");
}

} // namespace
