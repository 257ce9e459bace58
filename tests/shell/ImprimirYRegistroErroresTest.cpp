// Printing the active window (its page, its chart or its image), the error-log export to a
// text file, and the browser windows that never give remote pages the page channel.
#include "VentanaPrincipalPrueba.h"

#include "common/CTextFile.h"
#include "data/ConexionFinca.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Fecha.h"
#include "platform/dialogs/Guion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/web/PageView.h"
#include "shell/RegistroErroresTexto.h"
#include "shell/frmNavegador.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace dialogs;

namespace {

class ImprimirTest : public VentanaPrincipalPrueba {
protected:
    void SetUp() override
    {
        VentanaPrincipalPrueba::SetUp();
        iniciar();
        abrirFincaNueva();
        Guion::limpiar();
    }

    // A child window with controls named in this order.
    QWidget* ventanaCon(const QStringList& nombres)
    {
        auto* w = new QWidget;
        auto* capa = new QVBoxLayout(w);
        for (const QString& n : nombres) {
            QWidget* c = n.startsWith("web", Qt::CaseInsensitive) ? static_cast<QWidget*>(new web::PageView(w))
                                                                  : new QLabel("grafico", w);
            c->setObjectName(n);
            capa->addWidget(c);
        }
        w->resize(400, 300);
        QMdiSubWindow* sub = ventana().areaMdi()->addSubWindow(w);
        sub->show();
        ventana().areaMdi()->setActiveSubWindow(sub);
        return w;
    }
};

class RegistroErroresTest : public ImprimirTest {
protected:
    void SetUp() override
    {
        ImprimirTest::SetUp();
        CTextFile::establecerVisor([this](const QString& ruta) { mostrados << ruta; });
    }
    void TearDown() override
    {
        CTextFile::establecerVisor({});
        ImprimirTest::TearDown();
    }
    void error(const Variant& numero, const Variant& descripcion, const Variant& fecha)
    {
        conexion()->ejecutar("INSERT INTO RegistroErrores (Numero, Descripcion, Objeto, Procedimiento, Paso, IDAnimal, "
                             "Fecha_Hora) VALUES (?, ?, ?, ?, ?, ?, ?)",
                             {numero, descripcion, "frmAnimal", "Guardar", 3, 1000, fecha});
    }
    QByteArray leer(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }
    QStringList mostrados;
};

} // namespace

TEST_F(ImprimirTest, SinVentanaActivaNoHaceNada)
{
    ventana().areaMdi()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ventana().mnuArImprimir_Click();
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(ImprimirTest, ElPrimerGraficoONavegadorDecideQueSeImprime)
{
    struct Caso {
        QStringList controles;
        int estilo;  // 264: the main window's printer box (chart or window); 0: the browser's own
    } casos[] = {
        {{"MyChart", "webInforme"}, 264},
        {{"WebInforme", "MyChart"}, 0},
        {{"mychart", "txtNada"}, 264},  // not the chart: the window's image
        {{"mychart", "webInforme"}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controles.join(",").toStdString());
        ventanaCon(c.controles);
        Guion::limpiar();
        Guion::encolar("Impresora", "");  // cancelled: quietly
        ventana().mnuArImprimir_Click();
        ASSERT_EQ(Guion::preguntas().size(), 1u);
        EXPECT_EQ(Guion::preguntas()[0].tipo, "Impresora");
        EXPECT_EQ(Guion::preguntas()[0].titulo, "Imprimir");
        EXPECT_EQ(Guion::preguntas()[0].estilo, c.estilo);
        EXPECT_FALSE(ventana().cmDialog.CancelError);
        ventana().areaMdi()->closeAllSubWindows();
    }
}

TEST_F(ImprimirTest, ElGraficoSeImprimeEnLaImpresoraElegida)
{
    ventanaCon({"MyChart"});
    const QString pdf = carpeta() + "/grafico.pdf";
    Guion::encolar("Impresora", pdf);
    ventana().mnuArImprimir_Click();
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_EQ(Guion::preguntas().size(), 1u);
}

TEST_F(RegistroErroresTest, ExportaElRegistroEnTextoDeWindows)
{
    conexion()->ejecutar("UPDATE DatosFinca SET Valor = ? WHERE Control = ?", {"Año Nuevo", "txtNomFinca"});
    error(3022, "Valor duplicado", Fecha::crear(2024, 5, 1, 10, 30, 15));
    error(Variant::null(), "Sin número", Variant::null());
    const QString ruta = carpeta() + "/errores.txt";
    Guion::encolar("Archivo", ruta);
    ventana().mnuHeRegistroErrores_Click();

    ASSERT_EQ(Guion::preguntas().size(), 3u);
    EXPECT_EQ(Guion::preguntas()[0].titulo, "Indique a qué Archivo se Exportará el Registro de Errores");
    EXPECT_TRUE(Guion::preguntas()[0].texto.contains("exportar\r\nel registro")) << "CR LF between lines";
    EXPECT_EQ(Guion::preguntas()[1].texto, QFileInfo(carpeta()).absolutePath() + "/") << "the folder above the program's";
    EXPECT_EQ(Guion::preguntas()[2].texto, "Se exportaron 2 reportes de error\r\nal archivo de registro de errores.");
    EXPECT_EQ(Guion::preguntas()[2].titulo, "Archivo de Reporte de Errores Generado");

    const QDateTime ahora = QDateTime::currentDateTime();
    const QLocale local;
    const QString fecha = local.toString(QDate(2024, 5, 1), QLocale::ShortFormat) + " "
        + local.toString(QTime(10, 30, 15), QLocale::LongFormat);
    const QByteArray esperado = Cp1252::codificar(RegistroErroresTexto::titulo("Año Nuevo", ahora)) + "\r\n"
        + RegistroErroresTexto::Encabezado + "\r\n"
        + Cp1252::codificar("3022;    Valor duplicado;    frmAnimal;    Guardar;    3;    1000;    " + fecha) + "\r\n"
        + Cp1252::codificar(";    Sin número;    frmAnimal;    Guardar;    3;    1000;    ") + "\r\n";
    EXPECT_EQ(leer(ruta), esperado);
    EXPECT_TRUE(RegistroErroresTexto::titulo("Año Nuevo", ahora)
                    .startsWith("Registro de Errores de Hatoris " + local.monthName(ahora.date().month(), QLocale::ShortFormat)));
    EXPECT_TRUE(mostrados.isEmpty()) << "the file is written, not opened";
}

TEST_F(RegistroErroresTest, RegistroVacioYFincaSinNombre)
{
    const QString ruta = carpeta() + "/vacio.txt";
    Guion::encolar("Archivo", ruta);
    ventana().mnuHeRegistroErrores_Click();
    EXPECT_EQ(leer(ruta), QByteArray());
    EXPECT_EQ(Guion::preguntas().back().texto, "Se exportaron 0 reportes de error\r\nal archivo de registro de errores.");

    conexion()->ejecutar("DELETE FROM DatosFinca WHERE Control = 'txtNomFinca'");
    error(5, "x", Variant::null());
    Guion::limpiar();
    Guion::encolar("Archivo", ruta);
    Guion::responder(vbYes);
    ventana().mnuHeRegistroErrores_Click();
    EXPECT_EQ(Guion::preguntas()[2].titulo, "El Archivo Seleccionado ya Existe");
    EXPECT_EQ(Guion::preguntas()[2].estilo, vbQuestion | vbYesNo);
    EXPECT_TRUE(leer(ruta).split('\r').first().endsWith(", Finca: "));
}

TEST_F(RegistroErroresTest, NoReemplazarOCancelarNoEscribeNada)
{
    const QString ruta = carpeta() + "/existente.txt";
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }
    error(5, "x", Variant::null());
    Guion::encolar("Archivo", ruta);
    Guion::responder(vbNo);
    ventana().mnuHeRegistroErrores_Click();
    EXPECT_EQ(leer(ruta), "anterior");
    Guion::limpiar();
    Guion::encolar("Archivo", "");
    ventana().mnuHeRegistroErrores_Click();
    EXPECT_EQ(Guion::preguntas().size(), 2u);
    EXPECT_TRUE(mostrados.isEmpty());
}

TEST_F(RegistroErroresTest, SinFincaAbiertaElFalloVaAlManejador)
{
    ConexionFinca::cerrar();
    const QString ruta = carpeta() + "/sinfinca.txt";
    Guion::encolar("Archivo", ruta);
    Guion::responder(vbAbort);
    ventana().mnuHeRegistroErrores_Click();
    ASSERT_EQ(Guion::preguntas().size(), 3u);
    EXPECT_EQ(Guion::preguntas()[2].texto, "Error en los Datos Ingresados por el Usuario.");
    EXPECT_EQ(leer(ruta), QByteArray()) << "the file was created before the log was read";
}

TEST_F(ImprimirTest, TutorialAusenteLoDice)
{
    ventana().mnuAyuTutorial_Click();
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].titulo, "No se puede abrir archivo");
    EXPECT_TRUE(Guion::preguntas()[0].texto.startsWith("El archivo tutorial de word no existe dentro de la carpeta Hatoris.\r\n"));
}

TEST(frmNavegadorTest, ElNavegadorLlenaLaVentanaYLasPaginasAjenasNoTienenPuente)
{
    QTemporaryDir fuera;
    QFile pagina(fuera.path() + "/ajena.htm");
    ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
    pagina.write("<html><body><p id='x'>hola</p></body></html>");
    pagina.close();
    frmNavegador ventana;
    EXPECT_EQ(ventana.windowTitle(), "Informe");
    ventana.show();
    for (const QSize& tam : {QSize(300, 200), QSize(811, 457)}) {
        ventana.resize(tam);
        QCoreApplication::processEvents();
        EXPECT_EQ(ventana.webInforme->geometry(), ventana.rect());
    }
    ventana.webInforme->navegar(pagina.fileName());
    ASSERT_TRUE(ventana.webInforme->esperarCarga());
    EXPECT_FALSE(ventana.webInforme->puenteActivo());
    frmTutorial tutorial;
    EXPECT_EQ(tutorial.windowTitle(), "Tutorial");
    EXPECT_EQ(tutorial.webTutorial->objectName(), "webTutorial");
}
