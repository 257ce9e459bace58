#include "data/CDataBaseTools.h"

#include "data/ArchivoFinca.h"
#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"
#include "platform/fs/ArchivosTemporales.h"
#include "platform/fs/ReemplazoArchivo.h"

#include <QFileInfo>
#include <optional>

namespace {

constexpr const char* Objeto = "CDataBaseTools";

// A copy that was closed cleanly leaves no journal beside it: one that does is not whole
// without it, and the journal would not follow the copy into its place.
bool tieneDiarioPendiente(const QString& ruta)
{
    const QFileInfo wal(ruta + "-wal");
    return wal.exists() && wal.size() > 0;
}

} // namespace

QString CDataBaseTools::elegirArchivo()
{
    dialogs::CommonDialog dlg;
    dlg.DialogTitle = QStringLiteral("Compactar base de datos");
    dlg.Filter = QStringLiteral("Finca Hatoris|*.fin");
    dlg.FileName.clear();
    dlg.InitDir = fs::AppPaths::carpetaPrograma();
    dlg.Flags = dialogs::cdlOFNFileMustExist | dialogs::cdlOFNHideReadOnly;
    dlg.ShowOpen();
    return dlg.FileName;
}

void CDataBaseTools::CompactAndRepairDataBase()
{
    QString ruta;
    Trampa t("CompactAndRepairDataBase", Objeto);
    if (!t.paso(1, [&] { ruta = elegirArchivo(); }))
        return;
    if (ruta.isEmpty())
        return;
    if (compactar(ruta))
        dialogs::MsgBox(QStringLiteral("La base de datos se ha compactado y reparado correctamente."), dialogs::vbInformation);
}

bool CDataBaseTools::compactar(const QString& ruta)
{
    const QString carpeta = QFileInfo(ruta).absolutePath();
    const QString copia = carpeta + "/" + NombreCopiaCompactada;
    const QString clave = gClaveBaseDatos;

    // The leftover of an interrupted compaction of this program goes without a word; any other
    // file under the copy's name is somebody's: neither overwritten nor removed, and the user
    // reads why the compaction does not go ahead.
    if (QFileInfo::exists(copia) && !fs::ArchivosTemporales::esHuerfano(copia)) {
        const QString motivo = fs::ArchivosTemporales::enUso(copia)
            ? "Otra compactación de esta carpeta está en curso y escribe el archivo '" + copia + "'."
            : "Ya existe el archivo '" + copia + "', que no es de una compactación de este programa. Muévalo o "
                                                  "elimínelo antes de compactar.";
        dialogs::MsgBox(motivo, dialogs::vbExclamation, QStringLiteral("Compactar base de datos"));
        return false;
    }

    std::optional<fs::ArchivoTemporal> temporal;
    bool listo = false;
    Trampa t("CompactAndRepairDataBase", Objeto);
    // Each step sets its flag only when it succeeded: after an "ignore" the later steps do not
    // run on a missing or unchecked copy, and the farm file is never touched.
    t.paso(1, [&] {
        temporal.reset();  // a retry: the copy of the failed attempt goes first
        temporal.emplace(copia, fs::ArchivoTemporal::Previo::Respetar);
        copiar(ruta, copia, clave);
        comprobarCopia(copia, clave);
        listo = true;
    });
    if (listo) {
        listo = false;
        t.paso(1, [&] {
            reemplazar(copia, ruta);
            listo = true;
        });
    }
    return listo;  // a copy that did not take the file's place goes with `temporal`
}

std::shared_ptr<db::Conexion> CDataBaseTools::abrirExclusiva(const QString& ruta, const QString& clave)
{
    // Nobody may write to the file while its copy is made.
    return ArchivoFinca::abrir(ruta, clave, {.crear = false, .exclusiva = true});
}

void CDataBaseTools::copiar(const QString& origen, const QString& destino, const QString& clave)
{
    // The export writes every table afresh, so the copy holds no free pages: it is the
    // compacted file.
    auto c = abrirExclusiva(origen, clave);
    c->ejecutarScript("PRAGMA wal_checkpoint(TRUNCATE)");
    c->copiarA(destino, clave);
    c->cerrar();
}

void CDataBaseTools::comprobarCopia(const QString& copia, const QString& clave)
{
    db::Conexion::abrir(copia, clave)->comprobarIntegridad();
    if (tieneDiarioPendiente(copia))
        throw ErrorEjecucion(NumError::ErrorDisco, "La copia '" + copia + "' no se cerró por completo.");
    fs::quitarDiarios(copia);
}

void CDataBaseTools::reemplazar(const QString& copia, const QString& ruta)
{
    fs::reemplazarArchivo(copia, ruta);
}

void CDataBaseTools::CambiarPasswordBD(const QString& ruta, const QString& anterior, const QString& nueva)
{
    std::shared_ptr<db::Conexion> c;
    Trampa t("CambiarPasswordBD", Objeto);
    if (!t.paso(1, [&] { c = abrirExclusiva(ruta, anterior); }))
        return;
    if (!c)
        return;  // not opened and the handler said go on: nothing to change
    if (anterior == nueva) {
        t.paso(1, [&] { c->cerrar(); });
        return;
    }
    // The file with the new key is a copy, checked and then put in the file's place: a failure
    // at any point leaves the file with its old key.
    std::optional<fs::ArchivoTemporal> temporal;
    t.paso(1, [&] {
        temporal.reset();
        temporal.emplace(ruta + ".nuevaclave");
        if (!c->abierta())  // a retry after the copy was made
            c = abrirExclusiva(ruta, anterior);
        c->ejecutarScript("PRAGMA wal_checkpoint(TRUNCATE)");
        c->copiarA(temporal->ruta(), nueva);
        c->cerrar();
        comprobarCopia(temporal->ruta(), nueva);
        reemplazar(temporal->ruta(), ruta);
    });
    c->cerrar();
}
