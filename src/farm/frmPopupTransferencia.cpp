// "&Transferir Animal": the farm's traceability brought up to date, then the target farm file
// asked for and the ticked animals handed to the installations window's transfer.
#include "farm/frmPopup.h"

#include "common/DialogosArchivo.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "farm/IVentanasConMenu.h"
#include "common/PunteroOcupado.h"
#include "farm/TrazabilidadFinca.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"

#include <QFileInfo>

void frmPopup::mnuTransferir_Click()
{
    if (dialogs::MsgBox(QStringLiteral("La trazabilidad de la finca será actualizada automaticamente. Si desea cambiar los "
                                       "datos de la finca (Nombre,Departamento,Municipio,Vereda) seleccione Cancelar"),
                        dialogs::vbOKCancel)
        != dialogs::vbOK)
        return;
    Trampa t(QStringLiteral("mnuTransferir_Click"), QStringLiteral("frmPopup"));
    {
        PunteroOcupado puntero;
        if (!t.paso(1, [&] {
                const QString archivo = gBaseDatos ? QFileInfo(gBaseDatos->Name()).fileName() : QString();
                TrazabilidadFinca::actualizar(archivo);
            }))
            return;
        puntero.restaurar();
        dialogs::MsgBox(QStringLiteral("Actualizacion de la trazabilidad terminada"));
    }
    dialogs::CommonDialog& d = basFunciones::DialogoPrincipal();
    QString ruta;
    const bool seguir = t.paso(10, [&] {
        d.CancelError = true;
        d.Filter = QStringLiteral("Archivos de finca Kimbra|*.fin");
        d.FileName.clear();
        d.DialogTitle = QStringLiteral("Transferencia de animales");
        d.Flags = dialogs::cdlOFNHideReadOnly;
        d.InitDir = fs::AppPaths::carpetaPrograma();
        try {
            d.ShowOpen();
            ruta = d.FileName;
        } catch (const ErrorEjecucion& e) {
            // A cancelled dialog ends the command at once, without a message.
            if (e.numero() != NumError::CancelarDialogo)
                throw;
        }
    });
    d.DialogTitle = QStringLiteral("Open");
    d.CancelError = false;
    if (!seguir || ruta.isEmpty() || !ventanaPotreros)
        return;
    PunteroOcupado puntero;
    t.paso(11, [&] { ventanaPotreros->Transferencia(ruta); });
}
