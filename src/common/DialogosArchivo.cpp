#include "common/DialogosArchivo.h"

#include "common/IDocumentoPrincipal.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/fs/AppPaths.h"

#include <QFile>
#include <QFileInfo>

QString gRutaArchivoSeleccionado;

namespace basFunciones {

dialogs::CommonDialog& DialogoPrincipal()
{
    if (auto* p = IDocumentoPrincipal::principal())
        return p->cmDialog;
    static dialogs::CommonDialog propio;
    return propio;
}

void AbrirDialogo(dialogs::CommonDialog& dialogo, const QString& titulo, const QString& nombreArchivo,
                  const QString& filtro, bool cancelError, QString& carpetaInicial)
{
    Trampa t("AbrirDialogo", "basFunciones");
    t.paso(1, [&] {
        if (carpetaInicial.isEmpty())
            carpetaInicial = fs::AppPaths::carpetaPrograma();
        dialogo.Filter = filtro;
        dialogo.FileName = nombreArchivo;
        dialogo.DialogTitle = titulo;
        dialogo.Flags = dialogs::cdlOFNHideReadOnly;
        dialogo.InitDir = carpetaInicial;
        dialogo.CancelError = cancelError;
        try {
            dialogo.ShowOpen();
        } catch (const ErrorEjecucion& e) {
            if (e.numero() != NumError::CancelarDialogo)
                throw;
        }
    });
}

QString SeleccionarArchivoImportacion()
{
    dialogs::CommonDialog& d = DialogoPrincipal();
    QString carpeta;
    AbrirDialogo(d, QStringLiteral("Nombre de la hoja de cálculo"), QString(),
                 QStringLiteral("Archivos de excel 2007|*.xlsx|Archivos separados por comas|*.csv"), true, carpeta);
    return d.FileName;
}

QString CrearArchivoExcelDesdePlantilla()
{
    dialogs::CommonDialog& d = DialogoPrincipal();
    QString carpeta = fs::AppPaths::carpetaPrograma();
    AbrirDialogo(d, QStringLiteral("Nombre de la hoja de cálculo destino"), QString(),
                 QStringLiteral("Archivos de excel 2007|*.xlsx"), true, carpeta);
    const QString destino = d.FileName;
    const QString plantilla = fs::AppPaths::enCarpetaPrograma(QStringLiteral("Plantilla.excel"));
    if (!QFileInfo::exists(plantilla))
        throw ErrorEjecucion(NumError::ArchivoNoEncontrado, "No se encontró el archivo " + plantilla,
                             "CrearArchivoExcelDesdePlantilla");
    if (destino.isEmpty())
        throw ErrorEjecucion(52, "Nombre o número de archivo incorrecto.", "CrearArchivoExcelDesdePlantilla");
    if (QFileInfo::exists(destino) && !QFile::remove(destino))
        throw ErrorEjecucion(70, "Permiso denegado: " + destino, "CrearArchivoExcelDesdePlantilla");
    if (!QFile::copy(plantilla, destino))
        throw ErrorEjecucion(75, "Error de acceso a la ruta o el archivo: " + destino, "CrearArchivoExcelDesdePlantilla");
    QFile::setPermissions(destino, QFile::permissions(destino) | QFileDevice::WriteOwner);
    gRutaArchivoSeleccionado = destino;
    return destino;
}

} // namespace basFunciones
