// The main window's external copy of the farm file: the backup to a place the user chooses
// (also offered as a reminder after an open), and the restore of such a copy.
#include "shell/frmPrincipal.h"

#include "data/CParametrosVarios.h"
#include "data/ConexionFinca.h"
#include "data/RutaArchivoFinca.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"
#include "shell/CopiaExterna.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

using namespace dialogs;

namespace {

const QString Objeto = QStringLiteral("frmPrincipal");
const QString FiltroFincas = QStringLiteral("Archivos de finca Hatoris|*.fin");
const QString Recomendacion = QStringLiteral("Se recomienda grabar en un CD, memoria USB u otro dispositivo externo.");

// The folder the file dialogs propose for external media: the user's home folder stands for
// the system drive of the other platform.
QString carpetaExterna()
{
    return QDir::homePath();
}

// Shows the dialog; false when the user cancelled it (reported by the dialog as 32755).
bool mostrar(CommonDialog& dlg, bool guardar)
{
    try {
        guardar ? dlg.ShowSave() : dlg.ShowOpen();
    } catch (const ErrorEjecucion& e) {
        if (e.numero() != NumError::CancelarDialogo)
            throw;
        dlg.CancelError = false;
        return false;
    }
    dlg.CancelError = false;
    return true;
}

QString hoyComoTexto()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

class CursorEspera {
public:
    CursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

void frmPrincipal::mnuArActBackup_Click()
{
    SacarCopiaExterna(gRutaArchivoFinca, false);
}

void frmPrincipal::mnuArActRestore_Click()
{
    RestaurarCopiaExterna();
}

bool frmPrincipal::EsTiempoCopia(short& dias)
{
    return CopiaExterna::EsTiempoCopia(dias, QDateTime::currentDateTime());
}

void frmPrincipal::SacarCopiaExterna(const QString& RutaArchivo, bool ValidarUltimoBackup)
{
    if (ValidarUltimoBackup) {
        short dias = 0;
        if (!EsTiempoCopia(dias))
            return;
        QString texto = dias == 0
            ? QStringLiteral("Es tiempo de sacar backup de su base de datos. Desea hacerlo en este momento? ")
            : QStringLiteral("Han pasado ") + QString::number(dias)
                + QStringLiteral(" días desde el último backup. Desea sacar backup en este momento? ");
        texto += "(" + Recomendacion + ")";
        if (MsgBox(texto, vbInformation | vbYesNo) != vbYes)
            return;
    } else {
        MsgBox(Recomendacion, vbInformation | vbOKOnly);
    }

    Trampa t(QStringLiteral("SacarCopiaExterna"), Objeto);
    CommonDialog& dlg = cmDialog;
    QString destino;
    bool elegido = false;
    if (!t.paso(3, [&] {
            dlg.CancelError = true;
            dlg.Filter = FiltroFincas;
            dlg.InitDir = carpetaExterna();
            dlg.FileName = QFileInfo(RutaArchivo).fileName();
            dlg.Flags = cdlOFNHideReadOnly;
            while ((elegido = mostrar(dlg, true)) && dlg.FileName == RutaArchivo) {
                MsgBox(QStringLiteral("El archivo destino debe ser diferente al original"), vbCritical);
                dlg.CancelError = true;
            }
            destino = dlg.FileName;
        }))
        return;
    if (!elegido || destino.isEmpty())
        return;

    // The date and the success message follow only a complete copy: a copy that failed, even
    // when the user went on past the failure, leaves the reminder as it was.
    bool copiado = false;
    t.paso(5, [&] {
        CursorEspera espera;
        CopiaExterna::copiarFinca(RutaArchivo, destino);
        copiado = true;
    });
    if (!copiado)
        return;
    if (!t.paso(6, [&] { CParametrosVarios::Instancia()->setFechaUltimaCopiaExterna(hoyComoTexto()); }))
        return;
    MsgBox(QStringLiteral("El backup se realizó con éxito"), vbOKOnly);
}

void frmPrincipal::RestaurarCopiaExterna()
{
    Trampa t(QStringLiteral("RestaurarCopiaExterna"), Objeto);
    if (MsgBox(QStringLiteral("Seleccione el archivo a restaurar"), vbOKCancel) == vbCancel)
        return;
    CommonDialog& dlg = cmDialog;
    QString origen;
    bool elegido = false;
    if (!t.paso(2, [&] {
            dlg.CancelError = true;
            dlg.Filter = FiltroFincas;
            dlg.InitDir = carpetaExterna();
            dlg.FileName.clear();
            dlg.Flags = cdlOFNHideReadOnly | cdlOFNFileMustExist;
            elegido = mostrar(dlg, false);
            origen = dlg.FileName;
        })
        || !elegido || origen.isEmpty())
        return;

    const QString carpetaPrograma = QDir::toNativeSeparators(fs::AppPaths::carpetaPrograma());
    if (MsgBox(QStringLiteral("Seleccione la carpeta destino. La ruta por defecto es ") + carpetaPrograma, vbOKCancel)
        == vbCancel)
        return;
    QString destino;
    if (!t.paso(4, [&] {
            dlg.CancelError = true;
            dlg.Filter = FiltroFincas;
            dlg.InitDir = fs::AppPaths::carpetaPrograma();
            dlg.FileName = QFileInfo(origen).fileName();
            dlg.Flags = cdlOFNHideReadOnly;
            elegido = mostrar(dlg, true);
            destino = dlg.FileName;
        })
        || !elegido || destino.isEmpty())
        return;

    const bool existia = QFileInfo::exists(destino);
    if (existia && MsgBox(QStringLiteral("El archivo destino ya existe. Desea sobreescribirlo?"), vbYesNo) != vbYes)
        return;

    // The restored copy is made and checked beside the destination first; only a complete copy
    // takes the destination's place, after the farm file is closed if it is the open one.
    bool restaurado = false;
    t.paso(5, [&] {
        CursorEspera espera;
        const fs::ArchivoTemporal copia = CopiaExterna::prepararRestauracion(origen, destino);
        if (gBaseDatos && CopiaExterna::mismoArchivo(gBaseDatos->Name(), destino)) {
            bool enRestore = true;
            AbrirArchivoUltimo(enRestore);
        }
        CopiaExterna::colocarCopia(copia.ruta(), destino);
        restaurado = true;
    });
    if (!restaurado)
        return;
    MsgBox(QStringLiteral("La base de datos se ha restaurado con éxito."), vbOKOnly);
    bool enRestore = true;
    if (!t.paso(6, [&] { AbrirArchivoUltimo(enRestore); }))
        return;
    if (!existia)
        return;
    if (!t.paso(7, [&] { AbrirBaseDatos(destino); }))
        return;
    if (!ConexionFinca::abierta())
        return;
    t.paso(8, [&] {
        auto parametros = CParametrosVarios::Instancia();
        if (parametros->FechaUltimaCopiaExterna().isEmpty())
            parametros->setFechaUltimaCopiaExterna(hoyComoTexto());
    });
}
