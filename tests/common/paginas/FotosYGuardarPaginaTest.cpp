// Pictures in fields, the photo page in the shared report window, and saving a shown page
// into the dashboard folder under the farm's dated name.
#include "FincaPrueba.h"
#include "PrincipalPrueba.h"
#include "common/FotosEImagenes.h"
#include "common/TextoHTML.h"
#include "common/paginas/CWebBrowserBehaviour.h"
#include "common/paginas/PaginaFoto.h"
#include "common/paginas/frmInforme.h"
#include "data/CDatosFinca.h"
#include "platform/core/Cp1252.h"
#include "platform/db/BaseDatosDAO.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"
#include "platform/web/PageView.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <gtest/gtest.h>

using dialogs::Guion;

namespace {

QString leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? Cp1252::decodificar(f.readAll()) : QString();
}

void escribir(const QString& ruta, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class FotosTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        principal.m_sNomFinca = "Granja 1";
    }
    void TearDown() override
    {
        delete frmInforme::compartida();
        FincaPrueba::TearDown();
    }
    PrincipalPrueba principal;
};

TEST_F(FotosTest, EscaparTextosDeDatos)
{
    EXPECT_EQ(TextoHTML::escapar("Lola <script>'a' & \"b\"</script>"),
              "Lola &lt;script&gt;&#39;a&#39; &amp; &quot;b&quot;&lt;/script&gt;");
    EXPECT_EQ(TextoHTML::escapar("Niño 12"), "Niño 12");
}

TEST_F(FotosTest, PaginaConFotoOConAvisoEnLaVentanaCompartida)
{
    const QString foto = basFunciones::RutaArchivoFoto("Lola");
    EXPECT_EQ(foto, fs::AppPaths::carpetaPrograma() + "/Fotos/Granja 1__Lola.jpg");

    basFunciones::GenerarPaginaFoto("Lola");
    frmInforme* frm = frmInforme::compartida();
    EXPECT_EQ(frm->windowTitle(), "Foto Animal: Lola");
    const QString pagina = fs::AppPaths::enCarpetaPrograma("Foto.htm");
    QString texto = leer(pagina);
    EXPECT_TRUE(texto.startsWith("<HTML><HEAD><LINK rel='stylesheet' href='styles/Estilos.css' type='text/css'>\r\n"
                                 "<TITLE>Foto Animal: Lola</TITLE></HEAD>\r\n"));
    EXPECT_TRUE(texto.contains("<BODY><table><tr><td><h2>No existe una foto vinculada a este animal. Para vincular la foto, "
                               "puede ir al menú Electrónica - Cámara</h2></td></tr></table>\r\n</BODY>\r\n"));
    EXPECT_TRUE(esperarHasta([&] { return frm->webInforme->url() == QUrl::fromLocalFile(pagina); }));

    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    QDir().mkpath(QFileInfo(foto).absolutePath());
    ASSERT_TRUE(img.save(foto, "JPG"));
    basFunciones::GenerarPaginaFoto("<b>Lola</b>");
    EXPECT_EQ(frmInforme::compartida(), frm) << "la ventana compartida se reutiliza";
    EXPECT_EQ(frm->windowTitle(), "Foto Animal: <b>Lola</b>");
    texto = leer(pagina);
    EXPECT_TRUE(texto.contains("<TITLE>Foto Animal: &lt;b&gt;Lola&lt;/b&gt;</TITLE>"));
    EXPECT_TRUE(texto.contains("No existe")) << "otro animal, sin foto";

    basFunciones::GenerarPaginaFoto("Lola");
    texto = leer(pagina);
    EXPECT_TRUE(texto.contains("<BODY><IMG src=\"" + QUrl::fromLocalFile(foto).toString(QUrl::FullyEncoded)
                               + "\" alt=\"\" align=\"Center\" valign=\"Center\" border=\"0\">\r\n"));
    EXPECT_TRUE(texto.contains("Fotos/Granja%201__Lola.jpg"));
}

// The photo file's name: the farm's name and the animal's label made into file-name stems.
TEST_F(FotosTest, NombreDelArchivoDeFoto)
{
    struct Caso {
        const char* finca;
        const char* animal;
        const char* archivo;
    };
    const Caso casos[] = {
        {"Granja 1", "Lola", "Granja 1__Lola.jpg"},
        {"Granja 1", "[Lola  NP]", "Granja 1__Lola  NP.jpg"},      // an absent animal loses its brackets
        {"Granja 1", "[Lola  NP", "Granja 1__Lola  NP.jpg"},       // only the opening one to drop
        {"Granja 1", "A/B:C", "Granja 1__A_B_C.jpg"},
        {"Granja 1", "x;<=>?[]\\*\"'_|y", "Granja 1__x_____________y.jpg"},
        {"Granja.fin", "Lola", "Granja__Lola.jpg"},                 // a final ".fin" goes
        {"Granja.FIN", "Lola", "Granja.FIN__Lola.jpg"},             // only in lower case
        {"fin", "Lola", "fin__Lola.jpg"},                           // shorter than ".fin": whole
        {"Mi/Granja", "Lola", "Mi_Granja__Lola.jpg"},
    };
    for (const Caso& c : casos) {
        principal.m_sNomFinca = QString::fromUtf8(c.finca);
        EXPECT_EQ(basFunciones::RutaArchivoFoto(QString::fromUtf8(c.animal)),
                  fs::AppPaths::carpetaPrograma() + "/Fotos/" + QString::fromUtf8(c.archivo))
            << c.finca << " / " << c.animal;
    }
}

TEST_F(FotosTest, ImagenGuardadaEnCampoSeRecuperaIgual)
{
    conexion()->ejecutarScript("CREATE TABLE FotosPrueba (ID INTEGER PRIMARY KEY, Imagen BLOB)");
    conexion()->ejecutar("INSERT INTO FotosPrueba (ID) VALUES (1)");
    auto rs = gConexionADO->abrirRecordset("SELECT ID, Imagen FROM FotosPrueba WHERE ID = 1");

    QLabel vacia;
    EXPECT_FALSE(basFunciones::GuardarImagenEnCampo(vacia, *rs, "Imagen"));
    QLabel destino;
    QPixmap previa(2, 2);
    previa.fill(Qt::blue);
    destino.setPixmap(previa);
    EXPECT_FALSE(basFunciones::CargarImagenDeCampo(destino, *rs, "Imagen")) << "columna nula";
    EXPECT_EQ(destino.pixmap().toImage().pixel(0, 0), previa.toImage().pixel(0, 0));

    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(Qt::green);
    img.setPixel(2, 1, qRgb(10, 20, 30));
    QLabel origen;
    origen.setPixmap(QPixmap::fromImage(img));
    ASSERT_TRUE(basFunciones::GuardarImagenEnCampo(origen, *rs, "Imagen"));
    const QByteArray guardado = conexion()->valorEscalar("SELECT Imagen FROM FotosPrueba WHERE ID = 1").toBlob();
    EXPECT_TRUE(guardado.startsWith("BM")) << "el campo guarda un archivo BMP";

    auto otra = gConexionADO->abrirRecordset("SELECT ID, Imagen FROM FotosPrueba WHERE ID = 1");
    ASSERT_TRUE(basFunciones::CargarImagenDeCampo(destino, *otra, "Imagen"));
    EXPECT_EQ(destino.pixmap().toImage().convertToFormat(QImage::Format_RGB32), img);

    conexion()->ejecutar("UPDATE FotosPrueba SET Imagen = ? WHERE ID = 1", {QByteArray("no es imagen")});
    auto mala = gConexionADO->abrirRecordset("SELECT ID, Imagen FROM FotosPrueba WHERE ID = 1");
    EXPECT_FALSE(basFunciones::CargarImagenDeCampo(destino, *mala, "Imagen"));
}

TEST_F(FotosTest, ArchivoTemporalNuevoYVacio)
{
    const QString a = basFunciones::ObtenerArchivoTemporal("TMPX");
    const QString b = basFunciones::ObtenerArchivoTemporal("TMP");
    EXPECT_NE(a, b);
    for (const QString& r : {a, b}) {
        EXPECT_TRUE(QRegularExpression("^TMP[0-9A-F]+\\.tmp$").match(QFileInfo(r).fileName()).hasMatch()) << r.toStdString();
        EXPECT_TRUE(QFileInfo::exists(r));
        EXPECT_EQ(QFileInfo(r).size(), 0);
        QFile::remove(r);
    }
}

class GuardarPaginaTest : public FincaPrueba {
protected:
    void SetUp() override
    {
        FincaPrueba::SetUp();
        abrirFincaNueva();
        conexion()->ejecutar("INSERT INTO DatosFinca (Control, Valor) VALUES ('txtNomFinca', '  La Esperanza  ')");
        CDatosFinca::NullInstancia();
        escribir(fs::AppPaths::enCarpetaPrograma("fusioncharts.js"), "// graficas");
        escribir(fs::AppPaths::enCarpetaPrograma("fusioncharts.widgets.js"), "// indicadores");
        escribir(fs::AppPaths::enCarpetaPrograma("estilo.css"), "body { color: black; }");
        QDir().mkpath(CWebBrowserBehaviour::carpetaDashBoards());
    }
    void TearDown() override
    {
        CDatosFinca::NullInstancia();
        FincaPrueba::TearDown();
    }
    void cargar(const QString& html)
    {
        escribir(fs::AppPaths::enCarpetaPrograma("Tablero.htm"), html.toUtf8());
        vista.navegar(web::PageView::urlPaginaPrograma("Tablero.htm"));
        ASSERT_TRUE(vista.esperarCarga());
    }
    QStringList enDashBoards() const
    {
        return QDir(CWebBrowserBehaviour::carpetaDashBoards()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                                                           QDir::Name);
    }
    static int mensajes()
    {
        int n = 0;
        for (const auto& p : Guion::preguntas())
            n += p.texto.startsWith("Hubo un problema guardando el archivo.");
        return n;
    }
    web::PageView vista;
};

TEST_F(GuardarPaginaTest, PaginaCompletaTomaElNombreFechadoDeLaFinca)
{
    cargar("<html><head><link rel='stylesheet' href='estilo.css'></head><body><p id='x'>Tablero</p></body></html>");
    escribir(CWebBrowserBehaviour::carpetaDashBoards() + "/Vieja.htm", "<html></html>");
    {
        QFile vieja(CWebBrowserBehaviour::carpetaDashBoards() + "/Vieja.htm");
        ASSERT_TRUE(vieja.open(QIODevice::ReadWrite));
        ASSERT_TRUE(vieja.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    }
    Guion::encolar("Archivo", "Mi tablero.html");
    CWebBrowserBehaviour().Guardar(&vista);
    EXPECT_EQ(mensajes(), 0);

    const QStringList hay = enDashBoards();
    ASSERT_EQ(hay.size(), 3) << hay.join(", ").toStdString();
    EXPECT_TRUE(hay.contains("Vieja.htm"));
    const QRegularExpression nombre("^La Esperanza_\\d{8}_\\d{6}$");
    QString nueva;
    for (const QString& h : hay)
        if (h.endsWith(".htm") && h != "Vieja.htm")
            nueva = h.chopped(4);
    ASSERT_TRUE(nombre.match(nueva).hasMatch()) << nueva.toStdString();
    ASSERT_TRUE(hay.contains(nueva + "_archivos"));
    const QString companera = CWebBrowserBehaviour::carpetaDashBoards() + "/" + nueva + "_archivos";
    EXPECT_TRUE(QFile::exists(companera + "/fusioncharts.js"));
    EXPECT_TRUE(QFile::exists(companera + "/fusioncharts.widgets.js"));
    const QString texto = leer(CWebBrowserBehaviour::carpetaDashBoards() + "/" + nueva + ".htm");
    EXPECT_FALSE(texto.contains("Mi tablero")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Mi%20tablero"));
    // The links follow the folder's new name (the engine writes blanks as they are).
    EXPECT_TRUE(texto.contains("./" + nueva + "_archivos/estilo.css")) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith("\r\n"));
}

TEST_F(GuardarPaginaTest, DialogoCanceladoMuestraElMensaje)
{
    cargar("<html><body>x</body></html>");
    Guion::encolar("Archivo", "");
    CWebBrowserBehaviour().Guardar(&vista);
    EXPECT_EQ(mensajes(), 1);
    EXPECT_EQ(Guion::preguntas().back().estilo & 0x70, dialogs::vbCritical);
    EXPECT_TRUE(enDashBoards().isEmpty());
}

TEST_F(GuardarPaginaTest, PaginaSinCarpetaCompaneraSeBorraYSeAvisa)
{
    // A page saved elsewhere by hand stands for a page saved as a single file: no folder.
    cargar("<html><body>x</body></html>");
    const QString suelta = CWebBrowserBehaviour::carpetaDashBoards() + "/Suelta.htm";
    escribir(suelta, "<html></html>");
    Guion::encolar("Archivo", "");
    CWebBrowserBehaviour().Guardar(&vista);
    EXPECT_EQ(mensajes(), 1);
    EXPECT_TRUE(enDashBoards().isEmpty()) << enDashBoards().join(", ").toStdString();
}

// A page found new in the folder keeps every byte but the old name in its links, whether the
// engine wrote it in UTF-8 or it came in the code page.
TEST_F(GuardarPaginaTest, LaPaginaConservaSusBytesFueraDelNombre)
{
    struct Caso {
        QByteArray antes;     // the page as saved, its links on the old name
        QByteArray despues;   // the page expected, with @ where the new name goes
        bool utf8;
    };
    const QByteArray acentos = QByteArray("<meta charset=\"utf-8\"><p>\xC3\x81gil \xC3\x8D\xC3\x91igo \xE2\x82\xAC</p>");
    const QByteArray codigo = QByteArray("<p>\xD1" "and\xFA \x80 \x81\x8D\x8F\x90\x9D</p>");
    const Caso casos[] = {
        {acentos + "<link href=\"Mi%20tablero_archivos/e.css\"><img src='Mi%20tablero_archivos/a.png'>",
         acentos + "<link href=\"@_archivos/e.css\"><img src='@_archivos/a.png'>", true},
        {codigo + "<link href=\"Mi%20tablero_archivos/e.css\">", codigo + "<link href=\"@_archivos/e.css\">", false},
    };
    conexion()->ejecutar("UPDATE DatosFinca SET Valor = ? WHERE Control = 'txtNomFinca'", {QString::fromUtf8(" El Ñandú ")});
    CDatosFinca::NullInstancia();
    cargar("<html><body>x</body></html>");
    const QString carpeta = CWebBrowserBehaviour::carpetaDashBoards();
    for (const Caso& c : casos) {
        QDir(carpeta).removeRecursively();
        QDir().mkpath(carpeta);
        Guion::limpiar();
        const QByteArray pagina = c.antes;
        escribir(carpeta + "/Mi tablero.htm", pagina);
        {
            // Saved "now" by the dialog: newer than the start, whatever second it is.
            QFile guardada(carpeta + "/Mi tablero.htm");
            ASSERT_TRUE(guardada.open(QIODevice::ReadWrite));
            ASSERT_TRUE(guardada.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        }
        QDir().mkpath(carpeta + "/Mi tablero_archivos");
        Guion::encolar("Archivo", "");
        CWebBrowserBehaviour().Guardar(&vista);
        EXPECT_EQ(mensajes(), 0) << c.utf8;

        QString nueva;
        for (const QString& h : enDashBoards())
            if (h.endsWith(".htm"))
                nueva = h.chopped(4);
        ASSERT_TRUE(QRegularExpression(QString::fromUtf8("^El Ñandú_\\d{8}_\\d{6}$")).match(nueva).hasMatch())
            << nueva.toStdString();
        EXPECT_TRUE(QFileInfo(carpeta + "/" + nueva + "_archivos").isDir());
        QFile f(carpeta + "/" + nueva + ".htm");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray esperado = c.despues;
        esperado.replace('@', c.utf8 ? nueva.toUtf8() : Cp1252::codificar(nueva));
        EXPECT_EQ(f.readAll(), esperado + "\r\n") << c.utf8;
    }
}

} // namespace
