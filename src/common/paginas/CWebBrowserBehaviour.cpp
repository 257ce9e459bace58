#include "common/paginas/CWebBrowserBehaviour.h"

#include "data/CDatosFinca.h"
#include "data/Trampa.h"
#include "platform/core/Cp1252.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/fs/AppPaths.h"
#include "platform/web/PageView.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

const char* const kMensajeProblema =
    "Hubo un problema guardando el archivo. Recuerde que debe guardarlo con la opción \"Página web, completa "
    "(*.htm; *.html)\", dentro de la carpeta DashBoard de su carpeta de Hatoris";

// A missing folder or no new page: the failure the user is told about.
struct FaltaCarpeta {};

// The companion folder of a saved page: "_archivos" as the page keeps it, or the name the web
// engine gives it when it saves a complete page.
QString buscarCompanera(const QDir& carpeta, const QString& base, QString& sufijo)
{
    for (const char* s : {"_archivos", "_files"}) {
        if (carpeta.exists(base + s) && QFileInfo(carpeta.filePath(base + s)).isDir()) {
            sufijo = QString::fromLatin1(s);
            return carpeta.filePath(base + s);
        }
    }
    return QString();
}

// The saved page as text, and back to the same bytes outside the replaced names. A page that
// the web engine saved is UTF-8: it is read and written as such, so that the farm's name in
// its links stays readable by the page. Any other page goes through the code page, one
// character per byte, without losing a byte (the five positions that the code page leaves
// unassigned included).
struct TextoPagina {
    QString texto;
    bool utf8 = false;
};

TextoPagina leerPagina(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString texto = utf8.decode(bytes);
    if (!utf8.hasError())
        return {texto, true};
    return {Cp1252::decodificar(bytes), false};
}

QByteArray bytesDePagina(const TextoPagina& pagina)
{
    if (pagina.utf8)
        return pagina.texto.toUtf8();
    QByteArray bytes = Cp1252::codificar(pagina.texto);   // one byte per character
    for (qsizetype i = 0; i < pagina.texto.size(); ++i) {
        const char16_t u = pagina.texto.at(i).unicode();
        if (u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D)
            bytes[i] = static_cast<char>(u);
    }
    return bytes;
}

void copiarReemplazando(const QString& origen, const QString& destino)
{
    if (QFileInfo::exists(destino) && !QFile::remove(destino))
        throw ErrorEjecucion(70, "Permiso denegado: " + destino, "IFileBehaviour_Guardar");
    if (!QFile::copy(origen, destino))
        throw ErrorEjecucion(NumError::ArchivoNoEncontrado, "No se encontró el archivo " + origen, "IFileBehaviour_Guardar");
}

} // namespace

QString CWebBrowserBehaviour::carpetaDashBoards()
{
    return fs::AppPaths::enCarpetaPrograma(QStringLiteral("DashBoards"));
}

void CWebBrowserBehaviour::Guardar(web::PageView* navegador)
{
    // Pages modified in the same second as the start count as new: the time is kept to the second.
    const QDateTime inicio = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    Trampa t("IFileBehaviour_Guardar", "CWebBrowserBehaviour");
    QString paginaEnCurso;
    QString carpetaEnCurso;
    try {
        if (!t.paso(1, [&] {
                if (navegador)
                    navegador->guardarComo(carpetaDashBoards());
            }))
            return;
        const QDir carpeta(carpetaDashBoards());
        if (!carpeta.exists())
            throw FaltaCarpeta{};
        // The listing is taken once, so that no page is met again under its new name.
        QFileInfoList nuevas;
        for (const QFileInfo& f : carpeta.entryInfoList(QDir::Files, QDir::Name))
            if (f.lastModified() >= inicio)
                nuevas << f;
        bool guardada = false;
        for (const QFileInfo& f : nuevas) {
            QString base = f.fileName();
            base.remove(QStringLiteral(".html"));
            base.remove(QStringLiteral(".htm"));
            const QDateTime ahora = QDateTime::currentDateTime();
            const QString nueva = CDatosFinca::Instancia()->NombreFinca().trimmed() + "_"
                                  + ahora.toString(QStringLiteral("yyyyMMdd")) + "_" + ahora.toString(QStringLiteral("HHmmss"));
            const QString rutaNueva = carpeta.filePath(nueva + ".htm");
            bool seguir = t.paso(1, [&] {
                if (f.absoluteFilePath() != rutaNueva) {
                    QFile::remove(rutaNueva);
                    if (!QFile::rename(f.absoluteFilePath(), rutaNueva))
                        throw ErrorEjecucion(70, "Permiso denegado: " + f.absoluteFilePath(), "IFileBehaviour_Guardar");
                }
                paginaEnCurso = rutaNueva;
            });
            if (!seguir)
                return;
            QString sufijo;
            const QString companera = buscarCompanera(carpeta, base, sufijo);
            if (companera.isEmpty())
                throw FaltaCarpeta{};
            const QString companeraNueva = carpeta.filePath(nueva + "_archivos");
            seguir = t.paso(1, [&] {
                carpetaEnCurso = companera;
                if (companera != companeraNueva) {
                    QDir(companeraNueva).removeRecursively();
                    if (!QDir().rename(companera, companeraNueva))
                        throw ErrorEjecucion(70, "Permiso denegado: " + companera, "IFileBehaviour_Guardar");
                }
                carpetaEnCurso = companeraNueva;
            });
            if (!seguir)
                return;
            seguir = t.paso(1, [&] {
                QFile pagina(rutaNueva);
                if (!pagina.open(QIODevice::ReadOnly))
                    throw ErrorEjecucion(NumError::ArchivoNoEncontrado, "No se encontró el archivo " + rutaNueva,
                                         "IFileBehaviour_Guardar");
                TextoPagina leida = leerPagina(pagina.readAll());
                QString& texto = leida.texto;
                pagina.close();
                QString vieja = base;
                vieja.replace(' ', QLatin1String("%20"));
                // Links to the companion folder follow its new name, whichever name the save gave it.
                texto.replace(vieja + sufijo, nueva + "_archivos");
                texto.replace(base + sufijo, nueva + "_archivos");
                texto.replace(vieja, nueva);
                if (!pagina.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    throw ErrorEjecucion(70, "Permiso denegado: " + rutaNueva, "IFileBehaviour_Guardar");
                pagina.write(bytesDePagina(leida) + "\r\n");
            });
            if (!seguir)
                return;
            seguir = t.paso(1, [&] {
                for (const char* script : {"fusioncharts.js", "fusioncharts.widgets.js"})
                    copiarReemplazando(fs::AppPaths::enCarpetaPrograma(QString::fromLatin1(script)),
                                       companeraNueva + "/" + QString::fromLatin1(script));
            });
            if (!seguir)
                return;
            guardada = true;
            paginaEnCurso.clear();
            carpetaEnCurso.clear();
        }
        if (!guardada)
            throw FaltaCarpeta{};
    } catch (const FaltaCarpeta&) {
        if (!paginaEnCurso.isEmpty())
            QFile::remove(paginaEnCurso);
        if (!carpetaEnCurso.isEmpty())
            QDir(carpetaEnCurso).removeRecursively();
        dialogs::MsgBox(QString::fromUtf8(kMensajeProblema), dialogs::vbCritical);
    }
}
