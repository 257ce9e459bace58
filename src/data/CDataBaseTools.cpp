#include "data/CDataBaseTools.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

constexpr const char* Objeto = "CDataBaseTools";
// The engine's number for a copy whose destination already exists.
constexpr int BaseDatosYaExiste = 3204;

// A farm file that is closed cleanly leaves no journal beside it; one that does is still in
// use (or was left by a crash), and its pages in the journal would be lost by a replacement.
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
    bool copiaCreada = false;
    bool listo = false;

    Trampa t("CompactAndRepairDataBase", Objeto);
    // Each step sets its flag only when it succeeded: after an "ignore" the later steps do not
    // run on a missing or unchecked copy, and the farm file is never touched.
    t.paso(1, [&] {
        if (copiaCreada) {  // a retry: the copy of the failed attempt goes first
            QFile::remove(copia);
            copiaCreada = false;
        }
        if (QFileInfo::exists(copia))
            throw ErrorEjecucion(BaseDatosYaExiste, "Ya existe el archivo '" + copia + "'. Muévalo o elimínelo antes de compactar.");
        copiaCreada = true;
        copiar(ruta, copia, clave);
        comprobarCopia(copia, clave);
        if (tieneDiarioPendiente(ruta))
            throw ErrorEjecucion(NumError::ArchivoEnUso, "El archivo '" + ruta + "' está en uso.");
        listo = true;
    });
    if (listo) {
        listo = false;
        t.paso(1, [&] {
            reemplazar(copia, ruta);
            listo = true;
        });
    }
    if (!listo && copiaCreada)
        QFile::remove(copia);
    return listo;
}

void CDataBaseTools::copiar(const QString& origen, const QString& destino, const QString& clave)
{
    // Opened exclusively: nobody may write to the file while its copy is made. The export
    // writes every table afresh, so the copy holds no free pages: it is the compacted file.
    auto c = db::Conexion::abrir(origen, clave, {.crear = false, .exclusiva = true});
    c->ejecutarScript("PRAGMA wal_checkpoint(TRUNCATE)");
    c->copiarA(destino, clave);
    c->cerrar();
}

void CDataBaseTools::comprobarCopia(const QString& copia, const QString& clave)
{
    auto c = db::Conexion::abrir(copia, clave);
    const QString resultado = c->valorEscalar("PRAGMA integrity_check").toString();
    c->cerrar();
    if (resultado.compare("ok", Qt::CaseInsensitive) != 0)
        throw ErrorEjecucion(NumError::ErrorDisco, "La copia compactada no está íntegra: " + resultado);
    if (tieneDiarioPendiente(copia))
        throw ErrorEjecucion(NumError::ErrorDisco, "La copia compactada no se cerró por completo.");
    QFile::remove(copia + "-wal");
    QFile::remove(copia + "-shm");
}

void CDataBaseTools::reemplazar(const QString& copia, const QString& ruta)
{
    QFile::setPermissions(copia, QFile::permissions(ruta));
    // rename() replaces the destination in one step: there is never a moment without a farm
    // file under its name.
    if (std::rename(QFile::encodeName(copia).constData(), QFile::encodeName(ruta).constData()) != 0)
        throw ErrorEjecucion(NumError::ErrorDisco, "No se pudo reemplazar '" + ruta + "' por la copia compactada.");
    QFile::remove(ruta + "-shm");
}

void CDataBaseTools::CambiarPasswordBD(const QString& ruta, const QString& anterior, const QString& nueva)
{
    std::shared_ptr<db::Conexion> c;
    Trampa t("CambiarPasswordBD", Objeto);
    if (!t.paso(1, [&] { c = db::Conexion::abrir(ruta, anterior, {.crear = false, .exclusiva = true}); }))
        return;
    if (!c)
        return;  // not opened and the handler said go on: nothing to change
    if (anterior == nueva) {
        t.paso(1, [&] { c->cerrar(); });
        return;
    }
    if (!anterior.isEmpty() && !nueva.isEmpty()) {
        if (!t.paso(1, [&] { c->cambiarClave(nueva); }))
            return;
        t.paso(1, [&] { c->cerrar(); });
        return;
    }
    // The engine re-keys only between two keys: a file gains or loses its encryption through
    // a copy with the new key, checked and then put in the file's place.
    const QString copia = ruta + ".nuevaclave";
    bool hecho = false;
    t.paso(1, [&] {
        QFile::remove(copia);
        if (!c->abierta())  // a retry after the copy was made
            c = db::Conexion::abrir(ruta, anterior, {.crear = false, .exclusiva = true});
        c->ejecutarScript("PRAGMA wal_checkpoint(TRUNCATE)");
        c->copiarA(copia, nueva);
        c->cerrar();
        comprobarCopia(copia, nueva);
        CDataBaseTools::reemplazar(copia, ruta);
        hecho = true;
    });
    c->cerrar();
    if (!hecho)
        QFile::remove(copia);
}
