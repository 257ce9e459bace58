// The main window's start-up and shutdown: installation settings, the external login of the
// The main window's start-up and shutdown: installation settings, the external login of the
// client mode (refused while there is no web login), the program's separators, the window's
// position, the display mode, the ribbon and its command table, the state with no farm file
// open, the build number and the home page; at the end the separators given back, the
// remaining windows unloaded and the position kept.
// Also the windows of the document area, the initial windows side by side, the home page, and
// the temporary files that an earlier run left behind.
#include "shell/frmPrincipal.h"

#include "common/basDisenoVentanas.h"
#include "common/paginas/frmInforme.h"
#include "common/paginas/frmListado.h"
#include "common/paginas/VentanasInforme.h"
#include "data/AplicarInstalacion.h"
#include "data/ConexionFinca.h"
#include "data/ModoCliente.h"
#include "data/ModoIdentificacion.h"
#include "data/RegTool.h"
#include "data/Trampa.h"
#include "data/VersionPrograma.h"
#include "data/basDatosVentanas.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"
#include "platform/fs/ArchivosTemporales.h"
#include "platform/settings/CarpetaAjustes.h"
#include "platform/settings/Instalacion.h"
#include "shell/VentanasPrograma.h"
#include "shell/basLocalInfo.h"
#include "web/IValidadorIngreso.h"
#include "web/frmConexionExterna.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The caption of the home-page window: the product's web site.
const char* const SitioWeb = "www.hatoris.com";

// A run that ended in the middle of a copy left its temporary file: removed now, and named to
// the user when it cannot be.
void limpiarTemporales()
{
    const QStringList quedan = fs::ArchivosTemporales::limpiarHuerfanos();
    if (quedan.isEmpty())
        return;
    dialogs::MsgBox("Una ejecución anterior del programa dejó estos archivos temporales, que no se pudieron eliminar:\n\n"
                        + quedan.join('\n') + "\n\nPuede eliminarlos.",
                    dialogs::vbExclamation, dialogs::tituloPrograma());
}

QString nombreClase(const QObject* o)
{
    return QString::fromLatin1(o->metaObject()->className());
}

} // namespace

void frmPrincipal::MDIForm_Load()
{
    Trampa t(QStringLiteral("MDIForm_Load"), nombreClase(this));
    // A file that cannot be read sends the user to choose another before the handler hears of it.
    auto paso = [&](int numero, const std::function<void()>& cuerpo) {
        return t.paso(numero, [&] {
            try {
                cuerpo();
            } catch (const ErrorEjecucion& e) {
                if (e.numero() == NumError::ArchivoBaseNoEncontrado) {
                    dialogs::MsgBox(QStringLiteral("El archivo no es válido o no puede \nser leido, por favor indique otro archivo"),
                                    dialogs::vbCritical, QStringLiteral("Error leyendo el archivo"));
                    mnuArAbrir_Click();
                }
                throw;
            }
        });
    };

    // The installation settings come before anything else.
    if (!paso(0, [&] {
            const settings::Instalacion& instalacion = settings::Instalacion::actual();
            ConexionFinca::aplicarInstalacion(instalacion);
            gModoNubrecia = instalacion.modoCliente();
        }))
        return;
    if (!paso(0, [&] { limpiarTemporales(); }))
        return;
    if (gModoNubrecia) {
        bool seguir = false;
        if (!paso(0, [&] { seguir = admitirModoCliente(); }))
            return;
        if (!seguir) {
            descargarVentanas(false);
            MDIForm_Unload();
            return;
        }
    }
    // The password gates of accounting and economy ask again in every run.
    bAutenticadoEconomia = false;
    bAutenticadoContabilidad = false;
    if (!paso(1, [&] { basLocalInfo::CargaConfiguracionRegional(); }))
        return;
    if (!paso(1, [&] { basDatos::LoadFormPosition(*this); }))
        return;
    if (!paso(5, [&] { cmDialog.InitDir = fs::AppPaths::carpetaPrograma(); }))
        return;
    if (!paso(5, [&] {
            const Variant tipo = RegTool::QueryKeyValue(RegTool::HKEY_CURRENT_USER,
                                                        "SOFTWARE\\TELMAR\\" + settings::nombreProducto(),
                                                        QStringLiteral("TipoDispositivo"));
            gTipoDispositivo = tipo.toString() == QLatin1String("Tablet") ? 2 : 1;
        }))
        return;
    if (!paso(5, [&] { m_aAlturaFuente = {{0, 11, 13, 16, 0}}; }))
        return;
    if (!paso(5, [&] { ArmarMenu(); }))
        return;
    if (!paso(5, [&] { IniciarOpcionesMenu(); }))
        return;
    if (!paso(5, [&] { ConfigurarMenus(); }))
        return;
    QCoreApplication::processEvents();
    if (!paso(5, [&] { EstadoMenus(QStringLiteral("Inicial")); }))
        return;
    if (!paso(5, [&] { gTipoIdentificacion = 2; }))
        return;
    if (!paso(5, [&] { basDatos::stBar("Construcción del programa: " + VersionPrograma::TextoConstruccion()); }))
        return;
    if (!paso(5, [&] { cargarWeb(); }))
        return;
    if (!paso(5, [&] { MDIForm_Activate(); }))
        return;
    QCoreApplication::processEvents();
}

bool frmPrincipal::admitirModoCliente()
{
    // Without the web login nobody can be admitted: the program says so instead of showing a
    // login that refuses everyone.
    if (!IValidadorIngreso::hayServicio()) {
        dialogs::MsgBox(QStringLiteral("El modo cliente todavía no está disponible en esta versión de Hatoris: falta el "
                                       "ingreso web que admite a sus usuarios.\n\nQuite ModoCliente de la configuración "
                                       "de la instalación para usar el programa."),
                        dialogs::vbOKOnly | dialogs::vbCritical, dialogs::tituloPrograma());
        return false;
    }
    return ingresoExterno();
}

bool frmPrincipal::ingresoExterno()
{
    frmConexionExterna ingreso(this);
    ingreso.mostrarModal();
    if (ingreso.bCancelado)
        return false;
    if (ingreso.bAutorizado)
        return true;
    dialogs::MsgBox(QStringLiteral("No está autorizado para ingresar a Nubrecia"), dialogs::vbOKOnly,
                    dialogs::tituloPrograma());
    return false;
}

void frmPrincipal::MDIForm_Activate()
{
    Trampa t(QStringLiteral("MDIForm_Activate"), nombreClase(this));
    if (t.paso(0, [&] { setWindowTitle(m_sNomFinca + QStringLiteral(" - Hatoris ")); }))
        QCoreApplication::processEvents();
}

void frmPrincipal::changeEvent(QEvent* evento)
{
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && !m_descargada)
        MDIForm_Activate();
}

void frmPrincipal::closeEvent(QCloseEvent* evento)
{
    if (m_descargada) {
        evento->accept();
        return;
    }
    // The child windows unload first, the installation window before the others: when the
    // user keeps the farm open there, the program goes on as it was, every window still there.
    QWidget* potreros = VentanasPrograma::buscar(this, QStringLiteral("frmPotreros"));
    if (potreros && !VentanasPrograma::descargar(potreros)) {
        evento->ignore();
        return;
    }
    if (!descargarVentanas(false)) {
        evento->ignore();
        return;
    }
    MDIForm_Unload();
    evento->accept();
}

void frmPrincipal::MDIForm_Unload()
{
    Trampa t(QStringLiteral("MDIForm_Unload"), nombreClase(this));
    m_descargada = true;
    if (!t.paso(1, [&] { basLocalInfo::DescargaConfiguracionRegional(); }))
        return;
    if (!t.paso(2, [&] { descargarVentanas(false); }))
        return;
    QCoreApplication::processEvents();
    t.paso(5, [&] { basDatos::SaveFormPosition(*this); });
}

void frmPrincipal::mnuArSalir_Click()
{
    Trampa t(QStringLiteral("mnuArSalir_Click"), nombreClase(this));
    t.paso(0, [&] { close(); });
}

bool frmPrincipal::descargarVentanas(bool insistir)
{
    // A window that refuses is asked again while `insistir` holds; the bound only keeps a
    // window that refuses without asking from holding the program forever.
    constexpr int MaximoIntentos = 1000;
    int intentos = 0;
    for (;;) {
        QWidget* siguiente = nullptr;
        for (QWidget* w : VentanasPrograma::cargadas(this))
            if (w->objectName() != QLatin1String("frmPrincipal")) {
                siguiente = w;
                break;
            }
        if (!siguiente)
            return true;
        if (VentanasPrograma::descargar(siguiente))
            continue;
        if (!insistir || ++intentos >= MaximoIntentos)
            return false;
    }
}

void frmPrincipal::cargarWeb()
{
    Trampa t(QStringLiteral("cargarWeb"), nombreClase(this));
    if (m_frmInicio && !t.paso(0, [&] { VentanasPrograma::descargar(m_frmInicio); }))
        return;
    if (!t.paso(0, [&] {
            m_frmInicio = basFunciones::RedirecionHTML(QString::fromLatin1(SitioWeb),
                                                        fs::AppPaths::carpetaPrograma() + "/Hatoris.html");
        }))
        return;
    t.paso(0, [&] {
        if (!m_frmInicio)
            return;
        if (auto* marco = qobject_cast<QMdiSubWindow*>(m_frmInicio->parentWidget()))
            marco->showMaximized();
        else
            m_frmInicio->showMaximized();
    });
    QCoreApplication::processEvents();
}

void frmPrincipal::mosaicoVentanasIniciales(QWidget* instalaciones)
{
    // The chart reporter is the second initial window; until it is in the program, the home
    // page takes its place, so the installation window does not cover the whole area.
    QWidget* resto = VentanasPrograma::buscar(this, QStringLiteral("frmReporteadorGraficoMultiple"));
    if (!resto)
        resto = m_frmInicio;
    basFunciones::fnMosaicoVentanas(instalaciones, resto, 25);
}

frmInforme* frmPrincipal::ventanaInicio() const
{
    return m_frmInicio;
}

void frmPrincipal::mnuHeWeb_Click()
{
    cargarWeb();
}

void frmPrincipal::mostrarVentana(QWidget* ventana)
{
    if (!ventana)
        return;
    auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
    if (!marco || marco->mdiArea() != m_mdi)
        marco = m_mdi->addSubWindow(ventana);
    ventana->show();
    marco->show();
    m_mdi->setActiveSubWindow(marco);
}

void frmPrincipal::subventanaActivada()
{
    QMdiSubWindow* marco = m_mdi->activeSubWindow();
    if (!marco)
        return;
    if (auto* informe = qobject_cast<frmInforme*>(marco->widget()))
        informe->Form_Activate();
    else if (auto* listado = qobject_cast<frmListado*>(marco->widget()))
        listado->Form_Activate();
}
