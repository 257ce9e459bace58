// The farm file's life in the main window: the open command with its automatic backup copy,
// the open itself with both connections and the set-up of the program for the farm, closing
// the farm, creating a new farm from the template, and the small path helpers they share.
#include "shell/frmPrincipal.h"

#include "common/ArchivosCarpetas.h"
#include "common/basCombos.h"
#include "data/ArchivoFinca.h"
#include "data/CDatosFinca.h"
#include "data/ConexionFinca.h"
#include "data/RutaArchivoFinca.h"
#include "data/Trampa.h"
#include "data/basDatosFinca.h"
#include "data/basDatosVentanas.h"
#include "installations/frmPotreros.h"
#include "platform/controls/StatusBar.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"
#include "platform/fs/ArchivosTemporales.h"
#include "platform/fs/ReemplazoArchivo.h"
#include "platform/ribbon/RibbonBar.h"
#include "platform/settings/AppSettings.h"
#include "platform/settings/CarpetaAjustes.h"
#include "shell/VentanasPrograma.h"
#include "sync/basActualizador.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

namespace {

const char* const FiltroFincas = "Archivos de finca Hatoris|*.fin";

QString nombreClase(const QObject* o)
{
    return QString::fromLatin1(o->metaObject()->className());
}

// The hourglass while a command works; the normal pointer again however it ends.
class RelojArena {
public:
    RelojArena()
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QCoreApplication::processEvents();
    }
    ~RelojArena() { restaurar(); }
    void restaurar()
    {
        if (m_activo)
            QApplication::restoreOverrideCursor();
        m_activo = false;
    }

private:
    bool m_activo = true;
};

// Asks for a farm file in the main window's common dialog; nothing when the user cancels.
std::optional<QString> pedirArchivoFinca(dialogs::CommonDialog& dialogo, const QString& carpeta, const QString& titulo)
{
    dialogo.Filter = QString::fromLatin1(FiltroFincas);
    dialogo.FileName.clear();
    dialogo.DialogTitle = titulo;
    dialogo.Flags = dialogs::cdlOFNHideReadOnly;
    dialogo.InitDir = carpeta;
    dialogo.CancelError = true;
    try {
        dialogo.ShowOpen();
    } catch (const ErrorEjecucion& e) {
        if (e.numero() != NumError::CancelarDialogo)
            throw;
        return std::nullopt;
    }
    return dialogo.FileName;
}

void guardarUltimoArchivo(const QString& ruta)
{
    settings::AppSettings::SaveSetting(settings::nombreProducto(), QStringLiteral("Settings"),
                                       QStringLiteral("UltimoArchivo"), ruta);
}

// A step whose failure is one of `pasados` is passed over silently; any other goes to the
// handler through the procedure's trap.
bool pasoPasando(Trampa& t, int numero, std::initializer_list<int> pasados, const std::function<void()>& cuerpo)
{
    return t.paso(numero, [&] {
        try {
            cuerpo();
        } catch (const ErrorEjecucion& e) {
            for (int n : pasados)
                if (e.numero() == n)
                    return;
            throw;
        }
    });
}

void copiarComoEstaEnDisco(const QString& RutaArchivo, const QString& destino, const QDateTime& hora)
{
    // The copy is the file as it is on disk, read and never opened for writing: the copy of a
    // file that the open then protects, or that a wrong password would spoil, is the file as it
    // was. The pages of a journal left by a crash are part of the file: the journal is copied
    // with it.
    fs::ArchivoTemporal temporal(destino + ".copiando");
    fs::copiarBytes(RutaArchivo, temporal.ruta());
    {
        // The copy carries the time of the file it was taken from, which the next open compares.
        QFile copia(temporal.ruta());
        if (copia.open(QIODevice::ReadWrite))
            copia.setFileTime(hora, QFileDevice::FileModificationTime);
    }
    // The old copy's journal belongs to the old copy: it must not be read into the new one.
    fs::quitarDiarios(destino);
    fs::reemplazarArchivo(temporal.ruta(), destino);
    const QString diario = RutaArchivo + "-wal";
    if (QFileInfo(diario).size() > 0) {
        fs::ArchivoTemporal temporalDiario(destino + "-wal.copiando");
        fs::copiarBytes(diario, temporalDiario.ruta());
        fs::reemplazarArchivo(temporalDiario.ruta(), destino + "-wal");
    }
}

} // namespace

// --- The open command ----------------------------------------------------------------------

void frmPrincipal::mnuArAbrir_Click()
{
    RelojArena reloj;
    Trampa t(QStringLiteral("mnuArAbrir_Click"), nombreClase(this));
    // An object that is not set (a database already closed) is passed over.
    auto paso = [&](int numero, const std::function<void()>& cuerpo) {
        return pasoPasando(t, numero, {NumError::ObjetoNoEstablecido}, cuerpo);
    };
    QString ruta;
    bool cancelado = false;
    if (!paso(2, [&] {
            const auto elegido = pedirArchivoFinca(cmDialog, NivelAnterior(fs::AppPaths::carpetaPrograma()), QString());
            cancelado = !elegido;
            ruta = elegido.value_or(QString());
        }))
        return;
    // Cancelling the dialog leaves the open farm as it was.
    if (cancelado || ruta.isEmpty())
        return;
    if (gBaseDatos) {
        CerrarFincaAbierta(t, 5, 7, 8);
        if (t.salio())
            return;
    }
    if (!paso(10, [&] { SacarCopiaSeguridad(ruta); }))
        return;
    if (!paso(11, [&] { AbrirBaseDatos(ruta); }))
        return;
    // The follow-ups work on the farm just opened; after a failed open they have nothing to
    // work on and would only repeat the failure.
    if (ConexionFinca::abierta() && !paso(11, [&] { SacarCopiaExterna(ruta, true); }))
        return;
    if (!paso(12, [&] {
            guardarUltimoArchivo(ruta);
            m_ribbon->clearRecentFiles();
            m_ribbon->addRecentFile(ruta);
        }))
        return;
    if (ConexionFinca::abierta() && !paso(12, [&] { EliminarPartosDobles(); }))
        return;
    if (ConexionFinca::abierta() && !paso(12, [&] { basFunciones::CrearElementosFaltantes(); }))
        return;
    paso(13, [&] { reloj.restaurar(); });
}

void frmPrincipal::abrirArchivoReciente(const QString& ruta)
{
    // The recent entry stands for the dialog: the file is chosen as if picked there.
    RelojArena reloj;
    Trampa t(QStringLiteral("mnuArAbrir_Click"), nombreClase(this));
    cmDialog.FileName = ruta;
    cmDialog.FileTitle = nombreArchivo(ruta);
    if (gBaseDatos) {
        CerrarFincaAbierta(t, 5, 7, 8);
        if (t.salio())
            return;
    }
    if (!t.paso(10, [&] { SacarCopiaSeguridad(ruta); }) || !t.paso(11, [&] { AbrirBaseDatos(ruta); }))
        return;
    if (ConexionFinca::abierta() && !t.paso(11, [&] { SacarCopiaExterna(ruta, true); }))
        return;
    if (!t.paso(12, [&] { guardarUltimoArchivo(ruta); }))
        return;
    if (ConexionFinca::abierta() && !t.paso(12, [&] { EliminarPartosDobles(); }))
        return;
    if (ConexionFinca::abierta())
        t.paso(12, [&] { basFunciones::CrearElementosFaltantes(); });
}

void frmPrincipal::CerrarFincaAbierta(Trampa& t, int pasoVentanas, int pasoCierre, int pasoMenus)
{
    // The installation window asks whether to close the farm; a Cancel there brings the
    // question back until the user accepts.
    if (!t.paso(pasoVentanas, [&] { descargarVentanas(true); }))
        return;
    if (!pasoPasando(t, pasoCierre, {NumError::ObjetoNoEstablecido, NumError::ObjetoInvalido},
                     [&] { ConexionFinca::cerrar(); }))
        return;
    t.paso(pasoMenus, [&] { EstadoMenus(QStringLiteral("Inicial")); });
}

// --- The open itself ------------------------------------------------------------------------

void frmPrincipal::AbrirBaseDatos(const QString& RutaArchivo)
{
    Trampa t(QStringLiteral("AbrirBaseDatos"), nombreClase(this));
    // A wrong password and a file held exclusively elsewhere are passed over where the open
    // only tries to protect the file; the open that the program works with reports them.
    auto paso = [&](int numero, const std::function<void()>& cuerpo) {
        return pasoPasando(t, numero, {NumError::ClaveNoValida, NumError::ArchivoEnUso}, cuerpo);
    };
    if (gBaseDatos) {
        if (!paso(2, [&] { ConexionFinca::cerrar(); }))
            return;
        if (!paso(4, [&] {
                if (QWidget* potreros = VentanasPrograma::buscar(this, QStringLiteral("frmPotreros")))
                    VentanasPrograma::descargar(potreros);
            }))
            return;
    }
    // A file that is not a farm file, or that cannot be a farm here (read-only, held by another
    // program, another password), is refused untouched, and the user reads which and why.
    if (!t.paso(5, [&] {
            try {
                ConexionFinca::abrir(RutaArchivo);
            } catch (const ErrorEjecucion& e) {
                if (!ArchivoFinca::esRechazo(e.numero()))
                    throw;
                dialogs::MsgBox("No se puede abrir la finca.\n\n" + e.descripcion(), dialogs::vbExclamation,
                                dialogs::tituloPrograma());
            }
        }))
        return;
    // Without a farm file there is nothing to set the program up for: the menus stay as they
    // are for no farm, whatever the handler answered.
    if (!ConexionFinca::abierta())
        return;
    if (!paso(7, [&] { gRutaArchivoFinca = RutaArchivo; }))
        return;
    if (!paso(9, [&] {
            const QString titulo = cmDialog.FileTitle;
            const qsizetype fin = titulo.indexOf(QLatin1String(".fin"));
            if (fin >= 0)
                m_sNomFinca = titulo.left(fin);
            else if (!titulo.isEmpty())
                m_sNomFinca = titulo.left(titulo.indexOf('.') < 0 ? titulo.size() : titulo.indexOf('.'));
            else
            {
                const QString nombre = nombreArchivo(gBaseDatos->Name());
                m_sNomFinca = nombre.left(std::max<qsizetype>(0, nombre.size() - 4));
            }
        }))
        return;
    if (!paso(15, [&] { AbrirFichasIniciales(); }))
        return;
    if (!paso(15, [&] {
            if (QWidget* potreros = VentanasPrograma::buscar(this, QStringLiteral("frmPotreros")))
                potreros->setWindowTitle("Granja - " + m_sNomFinca);
        }))
        return;
    if (!paso(15, [&] {
            if (auto* barra = qobject_cast<controls::StatusBar*>(statusBar()))
                barra->setPanelText(QStringLiteral("TotalAnimales"), basDatos::TotalAnimales() + " Animales en la finca ");
        }))
        return;
    if (!paso(15, [&] { setWindowTitle(m_sNomFinca + QStringLiteral(" - Hatoris ")); }))
        return;
    if (!paso(15, [&] { EstadoMenus(QStringLiteral("Normal")); }))
        return;
    if (!paso(15, [&] { basDatos::stBar(QStringLiteral("Listo")); }))
        return;
    QCoreApplication::processEvents();
}

// --- Closing ----------------------------------------------------------------------------------

void frmPrincipal::mnuArCerrar_Click()
{
    Trampa t(QStringLiteral("mnuArCerrar_Click"), nombreClase(this));
    t.paso(1, [&] {
        QWidget* potreros = VentanasPrograma::buscar(this, QStringLiteral("frmPotreros"));
        if (!potreros) {
            // The installation window stands for the open farm: a farm without it is closed
            // through a window of its own, with the same question.
            if (!gBaseDatos)
                return;
            auto* ventana = new frmPotreros();
            connect(ventana, &frmPotreros::fincaCerrada, this, [this] { EstadoMenus(QStringLiteral("Inicial")); });
            potreros = ventana;
        }
        VentanasPrograma::descargar(potreros);
    });
}

void frmPrincipal::AbrirArchivoUltimo(bool& EnProcesoRestore)
{
    // A restore calls it as well; the closing is the same either way.
    Q_UNUSED(EnProcesoRestore);
    Trampa t(QStringLiteral("AbrirArchivoUltimo"), nombreClase(this));
    // Error 52 (bad file name or number): the place of the files cannot be reached.
    t.atender(52, [] {
        dialogs::MsgBox(QStringLiteral("No se puedo acceder a su unidad de red o a la ubicación\nespecificada."),
                        dialogs::vbExclamation, QStringLiteral("Error Accediendo al Archivo"));
    });
    if (gBaseDatos) {
        CerrarFincaAbierta(t, 2, 8, 8);
        if (t.salio())
            return;
    }
    RelojArena reloj;
    t.paso(9, [&] { reloj.restaurar(); });
}

void frmPrincipal::mnuArchUltimo_Click()
{
    bool enProcesoRestore = false;
    AbrirArchivoUltimo(enProcesoRestore);
}

// --- Initial windows ------------------------------------------------------------------------

void frmPrincipal::AbrirFichasIniciales()
{
    Trampa t(QStringLiteral("AbrirFichasIniciales"), nombreClase(this));
    t.paso(1, [&] {
        auto* potreros = qobject_cast<frmPotreros*>(VentanasPrograma::buscar(this, QStringLiteral("frmPotreros")));
        if (!potreros) {
            potreros = new frmPotreros();
            connect(potreros, &frmPotreros::fincaCerrada, this, [this] { EstadoMenus(QStringLiteral("Inicial")); });
            potreros->Form_Load();
        }
        mostrarVentana(potreros);
        potreros->setFocus();
    });
    QCoreApplication::processEvents();
    t.paso(3, [&] { mosaicoVentanasIniciales(VentanasPrograma::buscar(this, QStringLiteral("frmPotreros"))); });
}

// --- Automatic backup copy --------------------------------------------------------------------

void frmPrincipal::SacarCopiaSeguridad(const QString& RutaArchivo)
{
    Trampa t(QStringLiteral("SacarCopiaSeguridad"), nombreClase(this));
    t.paso(0, [&] {
        const QString carpeta = fs::AppPaths::carpetaBackup();
        if (!QDir().mkpath(carpeta))
            throw ErrorEjecucion(75, "Error de acceso a la ruta o el archivo: " + carpeta);
        const QString destino = carpeta + "/" + nombreArchivo(RutaArchivo);
        const QFileInfo origen(RutaArchivo);
        if (!origen.exists())
            return;  // the open reports the missing file
        const QDateTime hora = origen.lastModified();
        if (QFileInfo::exists(destino)) {
            const qint64 diferencia = QFileInfo(destino).lastModified().msecsTo(hora);
            if (diferencia <= qint64(7) * 24 * 3600 * 1000)
                return;
        }
        copiarComoEstaEnDisco(RutaArchivo, destino, hora);
    });
}

// --- Paths and names --------------------------------------------------------------------------

QString frmPrincipal::NivelAnterior(const QString& ruta)
{
    qsizetype ultimo = -1;
    for (qsizetype i = 0; i < ruta.size(); ++i)
        if (ruta.at(i) == '\\' || ruta.at(i) == '/')
            ultimo = i;
    return ultimo < 0 ? QString() : ruta.left(ultimo + 1);
}

QString frmPrincipal::nombreArchivo(const QString& RutaCompleta)
{
    for (qsizetype i = RutaCompleta.size() - 1; i >= 0; --i) {
        const QChar c = RutaCompleta.at(i);
        if (c == '\\' || c == '/' || c == ':') {
            const QString resto = RutaCompleta.mid(i + 1);
            return resto.isEmpty() ? RutaCompleta : resto;
        }
    }
    return RutaCompleta;
}

QString frmPrincipal::REGEXP_ARCHIVOS_DASHBOARD() const
{
    if (!ConexionFinca::abierta())
        return QString();
    // The farm's name is matched as it is written: its dots and brackets are not operators.
    return "^" + QRegularExpression::escape(CDatosFinca::Instancia()->NombreFinca().trimmed()) +
           QStringLiteral("_\\d{8}_\\d{6}\\.htm$");
}

QString frmPrincipal::ObtenerArchivoInicio()
{
    QString archivo;
    Trampa t(QStringLiteral("ObtenerArchivoInicio"), nombreClase(this));
    t.paso(1, [&] {
        const QString carpeta = fs::AppPaths::enCarpetaPrograma(QStringLiteral("DashBoards"));
        basFunciones::CrearFolderSiNoExiste(carpeta);
        const auto reciente = basFunciones::ObtenerArchivoMasRecienteEnFolder(carpeta, REGEXP_ARCHIVOS_DASHBOARD());
        archivo = "file://" + (reciente ? reciente->absoluteFilePath()
                                        : fs::AppPaths::carpetaPrograma() + "/HatorisGauges.html");
    });
    return archivo;
}

// --- A new farm -------------------------------------------------------------------------------

void frmPrincipal::mnuNueva_Click()
{
    RelojArena reloj;
    Trampa t(QStringLiteral("mnuNueva_Click"), nombreClase(this));
    QString ruta;
    bool cancelado = false;
    if (!t.paso(1, [&] {
            const auto elegido = pedirArchivoFinca(cmDialog, NivelAnterior(fs::AppPaths::carpetaPrograma()),
                                                   QStringLiteral("Crear nueva finca en Hatoris"));
            cancelado = !elegido;
            ruta = elegido.value_or(QString());
        }))
        return;
    if (cancelado)
        return;
    if (!ruta.isEmpty()) {
        if (gBaseDatos) {
            CerrarFincaAbierta(t, 3, 5, 6);
            if (t.salio())
                return;
        }
        bool existe = false;
        if (!t.paso(9, [&] { existe = QFileInfo::exists(ruta); }))
            return;
        if (existe) {
            int respuesta = dialogs::vbNo;
            if (!t.paso(10, [&] {
                    respuesta = dialogs::MsgBox(
                        "La finca " + ruta + " ya existe\nSi reemplaza esta finca perderá toda la información que haya en "
                                             "ella.\n\n¿Está seguro que desea reemplazarla?",
                        dialogs::vbYesNo | dialogs::vbExclamation | dialogs::vbDefaultButton2, dialogs::tituloPrograma());
                }))
                return;
            if (respuesta != dialogs::vbYes) {
                reloj.restaurar();
                t.paso(11, [&] {
                    dialogs::MsgBox(QStringLiteral("Si desea abrir una finca, diríjase al menú Archivo - Abrir finca"),
                                    dialogs::vbInformation);
                });
                return;
            }
        }
        QCoreApplication::processEvents();
        if (!t.paso(12, [&] {
                // The template is written beside the target and replaces it only once complete.
                const QString plantilla = fs::AppPaths::plantillaFinca();
                if (!QFileInfo::exists(plantilla))
                    throw ErrorEjecucion(NumError::ArchivoNoEncontrado, "No se pudo copiar la plantilla " + plantilla + ".");
                fs::ArchivoTemporal temporal(ruta + ".nueva");
                fs::copiarBytes(plantilla, temporal.ruta());
                fs::reemplazarArchivo(temporal.ruta(), ruta);
            }))
            return;
        if (!t.paso(12, [&] { AbrirBaseDatos(ruta); }))
            return;
        if (!t.paso(12, [&] {
                guardarUltimoArchivo(ruta);
                m_ribbon->clearRecentFiles();
                m_ribbon->addRecentFile(ruta);
            }))
            return;
    }
    if (ConexionFinca::abierta() && !t.paso(12, [&] { basActualizador::RegistrarNumeroVersion(); }))
        return;
    t.paso(13, [&] { reloj.restaurar(); });
}
