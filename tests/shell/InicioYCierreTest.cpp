// The main window's start-up and shutdown: the login of the client mode, the program's own
// separators, the display mode, the build number, the home page in the document area, the
// window's position, and the end of the run with a farm open.
#include "ArchivoFincaPrueba.h"

#include "common/paginas/frmInforme.h"
#include "common/paginas/VentanasInforme.h"
#include "data/ModoCliente.h"
#include "data/ModoIdentificacion.h"
#include "data/RegTool.h"
#include "data/VersionPrograma.h"
#include "data/basDatosVentanas.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/settings/AppSettings.h"
#include "platform/settings/CarpetaAjustes.h"
#include "platform/settings/Instalacion.h"
#include "platform/web/PageView.h"
#include "shell/basLocalInfo.h"
#include "web/IValidadorIngreso.h"

#include <QFile>
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>

using dialogs::Guion;

namespace {

class ValidadorFijo : public IValidadorIngreso {
public:
    explicit ValidadorFijo(bool admite) : m_admite(admite) {}
    bool ValidarConexionNubrecia(const QString& usuario, const QString& password) override
    {
        recibidos << usuario + "/" + password;
        return m_admite;
    }
    QStringList recibidos;

private:
    bool m_admite;
};

class InicioYCierreTest : public ArchivoFincaPrueba {
protected:
    void SetUp() override
    {
        ArchivoFincaPrueba::SetUp();
        m_localeAntes = QLocale();
    }
    void TearDown() override
    {
        basLocalInfo::establecerLocaleUsuario(QString());
        QLocale::setDefault(m_localeAntes);
        gModoNubrecia = false;
        IValidadorIngreso::establecer(nullptr);
        ArchivoFincaPrueba::TearDown();
    }
    QString ajuste(const QString& clave)
    {
        return settings::AppSettings::GetSetting(settings::nombreProducto(), "Settings", clave);
    }
    QLocale m_localeAntes;
};

TEST_F(InicioYCierreTest, IniciaOciosaConLaPaginaDeInicioYElNumeroDeConstruccion)
{
    iniciar();
    EXPECT_FALSE(ventana().descargada());
    EXPECT_EQ(ventana().windowTitle(), " - Hatoris ");
    EXPECT_EQ(panel("Mensajes"), "Construcción del programa: " + VersionPrograma::TextoConstruccion());
    EXPECT_EQ(gTipoIdentificacion, 2);
    EXPECT_EQ(IDocumentoPrincipal::principal(), &ventana());
    EXPECT_EQ(ventana().cmDialog.InitDir, carpeta());

    // The home page in a report window, maximised inside the document area.
    const QList<QMdiSubWindow*> marcos = ventana().areaMdi()->subWindowList();
    ASSERT_EQ(marcos.size(), 1);
    frmInforme* inicio = ventana().ventanaInicio();
    ASSERT_NE(inicio, nullptr);
    EXPECT_EQ(marcos[0]->widget(), inicio);
    EXPECT_TRUE(marcos[0]->isMaximized());
    EXPECT_EQ(inicio->windowTitle(), "www.hatoris.com");
    inicio->webInforme->esperarCarga();
    EXPECT_EQ(inicio->webInforme->url(), QUrl::fromLocalFile(carpeta() + "/Hatoris.html"));
    EXPECT_EQ(ventana().docHTML(), inicio->webInforme);

    // Opening it again replaces it.
    ventana().CommandBars_Execute(1443);
    QCoreApplication::processEvents();
    QList<QMdiSubWindow*> visibles;
    for (QMdiSubWindow* m : ventana().areaMdi()->subWindowList())
        if (!m->isHidden())
            visibles << m;
    ASSERT_EQ(visibles.size(), 1);
    EXPECT_NE(ventana().ventanaInicio(), nullptr);
    EXPECT_EQ(visibles[0]->widget(), ventana().ventanaInicio());
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(InicioYCierreTest, LasVentanasDeInformeEntreganSuPaginaAlActivarse)
{
    iniciar();
    frmInforme* a = basFunciones::RedirecionHTML("A", "about:blank");
    frmInforme* b = basFunciones::RedirecionHTML("B", "about:blank");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(a->parentWidget())->mdiArea(), ventana().areaMdi());
    EXPECT_EQ(ventana().docHTML(), b->webInforme);
    ventana().areaMdi()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
    EXPECT_EQ(ventana().docHTML(), a->webInforme);
}

TEST_F(InicioYCierreTest, ModoDePantallaDesdeElRegistro)
{
    const QString clave = "SOFTWARE\\TELMAR\\" + settings::nombreProducto();
    RegTool::CreateNewKey(RegTool::HKEY_CURRENT_USER, clave);
    const std::pair<const char*, int> casos[] = {{"Tablet", 2}, {"tablet", 1}, {"Computador", 1}, {"", 1}};
    for (const auto& [texto, esperado] : casos) {
        RegTool::SetKeyValue(RegTool::HKEY_CURRENT_USER, clave, "TipoDispositivo", QString(texto), RegTool::REG_SZ);
        gTipoDispositivo = 0;
        iniciar();
        EXPECT_EQ(gTipoDispositivo, esperado) << texto;
        m_ventana.reset();
    }
}

TEST_F(InicioYCierreTest, SeparadoresDelProgramaSinTocarLosDelSistema)
{
    // A user whose own separators are "," and ".".
    basLocalInfo::establecerLocaleUsuario("es_CO");
    ASSERT_EQ(basLocalInfo::localeUsuario().decimalPoint(), ",");
    const QLocale sistema = QLocale::system();
    iniciar();
    EXPECT_EQ(ajuste("SeparadorDecimalOriginal"), ",");
    EXPECT_EQ(ajuste("SeparadorMilesOriginal"), ".");
    EXPECT_EQ(QLocale().decimalPoint(), ".");
    EXPECT_EQ(QLocale().groupSeparator(), ",");
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), "1,234.5");
    EXPECT_EQ(QLocale().toDouble("1,234.5"), 1234.5);
    // The operating system's settings, which other programs read, stay as they were.
    EXPECT_EQ(QLocale::system().name(), sistema.name());
    EXPECT_EQ(QLocale::system().decimalPoint(), sistema.decimalPoint());

    ventana().close();
    EXPECT_TRUE(ventana().descargada());
    EXPECT_EQ(QLocale().decimalPoint(), ",");
    EXPECT_EQ(QLocale().groupSeparator(), ".");
}

TEST_F(InicioYCierreTest, UnEscritorioEnOtroIdiomaVeElProgramaEnEspanol)
{
    basLocalInfo::establecerLocaleUsuario("en_US");
    iniciar();
    EXPECT_EQ(QLocale().language(), QLocale::Spanish);
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 17), "dd/MMM/yyyy"), "17/dic/2026");
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), "1,234.5");
    ventana().close();
    EXPECT_EQ(QLocale().monthName(12), "diciembre");
}

TEST_F(InicioYCierreTest, LaPosicionDeLaVentanaSeGuardaAlSalirYSeRestauraAlIniciar)
{
    iniciar();
    ventana().move(30, 20);
    ventana().resize(800, 600);
    ventana().CommandBars_Execute(412);  // Salir
    EXPECT_TRUE(ventana().descargada());
    EXPECT_EQ(RegTool::QueryKeyValue(RegTool::HKEY_CURRENT_USER, basDatos::ClavePosiciones(), "frmPrincipal").toString(),
              "300,450,9000,12000");
    m_ventana.reset();
    iniciar();
    EXPECT_EQ(ventana().pos(), QPoint(30, 20));
    EXPECT_EQ(ventana().size(), QSize(800, 600));
}

TEST_F(InicioYCierreTest, UnaVentanaCerradaMaximizadaVuelveMaximizada)
{
    iniciar();
    ventana().show();
    ventana().showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(ventana().isMaximized());
    ventana().CommandBars_Execute(412);  // Salir
    EXPECT_EQ(RegTool::QueryKeyValue(RegTool::HKEY_CURRENT_USER, basDatos::ClavePosiciones(), "frmPrincipal").toString(),
              "Maximized");
    m_ventana.reset();
    iniciar();
    ventana().show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ventana().isMaximized());
}

TEST_F(InicioYCierreTest, ModoClienteCancelarTerminaSinMensaje)
{
    lineasInstalacion = "ModoCliente = true\n";
    auto validador = std::make_shared<ValidadorFijo>(true);
    IValidadorIngreso::establecer(validador);
    Guion::encolar("ConexionExterna", QString());
    iniciar();
    EXPECT_TRUE(gModoNubrecia);
    EXPECT_TRUE(ventana().descargada());
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].tipo, "ConexionExterna");
    EXPECT_TRUE(validador->recibidos.isEmpty());
    // The ribbon was never built.
    EXPECT_EQ(barra().tabCount(), 0);
}

TEST_F(InicioYCierreTest, ModoClienteRechazadoMuestraElMensajeUnaVezYTermina)
{
    lineasInstalacion = "ModoCliente = true\n";
    auto validador = std::make_shared<ValidadorFijo>(false);
    IValidadorIngreso::establecer(validador);
    Guion::encolar("ConexionExterna", QString("ana\nsecreta"));
    iniciar();
    EXPECT_TRUE(ventana().descargada());
    EXPECT_EQ(validador->recibidos, QStringList{"ana/secreta"});
    ASSERT_EQ(Guion::preguntas().size(), 2u);
    EXPECT_EQ(Guion::preguntas()[1].texto, "No está autorizado para ingresar a Nubrecia");
    EXPECT_EQ(Guion::preguntas()[1].estilo, dialogs::vbOKOnly);
    EXPECT_TRUE(settings::AppSettings::GetSetting(settings::nombreProducto(), "Registro", "UsuarioExterno").isEmpty());
}

TEST_F(InicioYCierreTest, ModoClienteAutorizadoSigueYGuardaLasCredencialesProtegidas)
{
    lineasInstalacion = "ModoCliente = true\nClave = \"k3y\"\n";
    IValidadorIngreso::establecer(std::make_shared<ValidadorFijo>(true));
    Guion::encolar("ConexionExterna", QString("ana\nsecreta"));
    iniciar();
    EXPECT_FALSE(ventana().descargada());
    EXPECT_EQ(gClaveBaseDatos, "k3y");
    EXPECT_EQ(ventana().windowTitle(), " - Hatoris ");
    EXPECT_GT(barra().tabCount(), 0);
    EXPECT_EQ(settings::AppSettings::GetSetting(settings::nombreProducto(), "Registro", "UsuarioExterno"), "ana");
    const QString guardada = settings::AppSettings::GetSetting(settings::nombreProducto(), "Registro", "PasswordExterno");
    EXPECT_FALSE(guardada.isEmpty());
    EXPECT_FALSE(guardada.contains("secreta"));

}

// Without the web login nobody can be admitted: the start says so, shows no login and ends,
// even for credentials the web login accepted before.
TEST_F(InicioYCierreTest, ModoClienteSinIngresoWebLoDiceYTermina)
{
    lineasInstalacion = "ModoCliente = true\n";
    IValidadorIngreso::establecer(std::make_shared<ValidadorFijo>(true));
    Guion::encolar("ConexionExterna", QString("ana\nsecreta"));
    iniciar();
    ASSERT_FALSE(ventana().descargada());

    IValidadorIngreso::establecer(nullptr);
    m_ventana.reset();
    Guion::limpiar();
    iniciar();
    EXPECT_TRUE(ventana().descargada());
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].tipo, "MsgBox");
    EXPECT_TRUE(Guion::preguntas()[0].texto.startsWith("El modo cliente todavía no está disponible"));
    EXPECT_EQ(Guion::preguntas()[0].estilo, dialogs::vbOKOnly | dialogs::vbCritical);
    EXPECT_EQ(barra().tabCount(), 0);
}

TEST_F(InicioYCierreTest, FueraDelModoClienteNoHayIngresoExterno)
{
    iniciar();
    EXPECT_FALSE(gModoNubrecia);
    EXPECT_TRUE(Guion::preguntas().empty());
}

TEST_F(InicioYCierreTest, CerrarElProgramaConUnaFincaAbiertaPreguntaPrimero)
{
    iniciar();
    elegirArchivo(fincaConAnimales("Norte.fin", 2));
    ventana().mnuArAbrir_Click();
    ASSERT_TRUE(ConexionFinca::abierta());

    // The home page was opened before the installation window: the question still comes
    // first, so a Cancel leaves every window where it was.
    QPointer<frmInforme> inicio = ventana().ventanaInicio();
    ASSERT_FALSE(inicio.isNull());
    const qsizetype ventanas = ventana().areaMdi()->subWindowList().size();
    Guion::limpiar();
    Guion::responder(dialogs::vbCancel);
    EXPECT_FALSE(ventana().close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ventana().descargada());
    EXPECT_TRUE(ConexionFinca::abierta());
    ASSERT_EQ(Guion::preguntas().size(), 1u);
    EXPECT_EQ(Guion::preguntas()[0].titulo, "Cerrar Finca Actual");
    EXPECT_FALSE(inicio.isNull());
    EXPECT_EQ(ventana().areaMdi()->subWindowList().size(), ventanas);

    Guion::responder(dialogs::vbOK);
    EXPECT_TRUE(ventana().close());
    EXPECT_TRUE(ventana().descargada());
    EXPECT_FALSE(ConexionFinca::abierta());
}

TEST_F(InicioYCierreTest, ElCierreDescargaLasVentanasPropiasQueQuedan)
{
    iniciar();
    auto* utilidad = new QWidget();
    utilidad->setObjectName("frmUtilidad");
    QPointer<QWidget> vigilada(utilidad);
    ventana().close();
    EXPECT_TRUE(ventana().descargada());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vigilada.isNull());
}

} // namespace
