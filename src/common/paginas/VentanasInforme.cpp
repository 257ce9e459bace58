#include "common/paginas/VentanasInforme.h"

#include "common/IDocumentoPrincipal.h"
#include "common/paginas/frmInforme.h"
#include "common/paginas/frmListado.h"
#include "data/Trampa.h"
#include "platform/core/Cp1252.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/fs/AppPaths.h"
#include "platform/web/PageView.h"

#include <QFile>
#include <QPushButton>
#include <QStringList>

namespace basFunciones {

namespace {

void entregar(web::PageView* pagina)
{
    if (auto* p = IDocumentoPrincipal::principal())
        p->asignarDocHTML(pagina);
}

// The address as a script string between single quotes holds it unchanged.
QString textoScript(const QString& texto)
{
    QString r;
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case '\\': r += QLatin1String("\\\\"); break;
        case '\'': r += QLatin1String("\\'"); break;
        // Kept out of the page's markup and lines: they would end the script or the string.
        case '<': r += QLatin1String("\\x3C"); break;
        case '\r': r += QLatin1String("\\r"); break;
        case '\n': r += QLatin1String("\\n"); break;
        default: r += c;
        }
    }
    return r;
}

// Deletes the redirect page once its window has read it, or when the window goes.
void borrarAlLeer(frmListado* ventana, const QString& ruta)
{
    const QUrl direccion = QUrl::fromLocalFile(ruta);
    web::PageView* vista = ventana->webListado;
    auto borrar = [ruta] { QFile::remove(ruta); };
    QObject::connect(vista, &web::PageView::paginaCargada, vista, [=](const QUrl& u) {
        if (u == direccion)
            borrar();
    });
    auto leida = std::make_shared<bool>(false);
    QObject::connect(vista, &QWebEngineView::urlChanged, vista, [=](const QUrl& u) {
        if (u == direccion)
            *leida = true;
        else if (*leida)
            borrar();
    });
    QObject::connect(ventana, &QObject::destroyed, borrar);
}

} // namespace

frmInforme* RedirecionHTML(const QString& titulo, const QString& url)
{
    frmInforme* frm = nullptr;
    Trampa t("RedirecionHTML", "basFunciones");
    if (!t.paso(1, [&] { frm = new frmInforme(); }))
        return frm;
    if (!t.paso(2, [&] { frm->setWindowTitle(titulo); }))
        return frm;
    if (!t.paso(3, [&] { frm->webInforme->navegar(url); }))
        return frm;
    if (!t.paso(4, [&] { IDocumentoPrincipal::mostrarEnPrincipal(frm); }))
        return frm;
    t.paso(5, [&] { entregar(frm->webInforme); });
    return frm;
}

void MostrarFrmInforme(frmInforme*& frm, const QString& archivo)
{
    Trampa t("MostrarFrmInforme", "basFunciones");
    if (!t.paso(1, [&] { frm = new frmInforme(); }))
        return;
    if (!t.paso(2, [&] { IDocumentoPrincipal::mostrarEnPrincipal(frm); }))
        return;
    if (!t.paso(3, [&] { frm->webInforme->navegar(web::PageView::urlPaginaPrograma(archivo)); }))
        return;
    t.paso(4, [&] { entregar(frm->webInforme); });
}

frmListado* RedirecionHTMLListado(bool mostrarGuardar, const QString& titulo, const QString& url,
                                  std::shared_ptr<IFileBehaviour> guardarBehaviour)
{
    frmListado* frm = nullptr;
    Trampa t("RedirecionHTMLListado", "basFunciones");
    if (!t.paso(1, [&] { frm = new frmListado(); }))
        return frm;
    if (!t.paso(2, [&] { frm->cmdGuardar->setVisible(mostrarGuardar); }))
        return frm;
    if (!t.paso(3, [&] { frm->setWindowTitle(titulo); }))
        return frm;
    if (!t.paso(4, [&] { frm->setGuardarBehaviour(guardarBehaviour); }))
        return frm;
    if (!t.paso(5, [&] { frm->webListado->navegar(url); }))
        return frm;
    if (!t.paso(6, [&] { IDocumentoPrincipal::mostrarEnPrincipal(frm); }))
        return frm;
    t.paso(7, [&] { entregar(frm->webListado); });
    return frm;
}

QStringList LineasRedireccion(const QString& url)
{
    return {
        "<!DOCTYPE html>",
        "<html>",
        "    <SCRIPT language='javascript'>",
        "            function nuevaUrl()",
        "            {",
        "                var url = '" + textoScript(url) + "'",
        "                window.location.href = url;",
        "            }",
        "            window.onload = nuevaUrl;",
        "    </SCRIPT>",
        "</html>",
    };
}

frmListado* RedirecionHTMLUrl(const QString& url, const QString& titulo, const QString& nombreArchivo,
                              std::shared_ptr<IFileBehaviour> guardarBehaviour)
{
    const QString archivo = nombreArchivo + ".htm";
    const QString ruta = fs::AppPaths::enCarpetaPrograma(archivo);
    Trampa t("RedirecionHTMLUrl", "basFunciones");
    const bool escrita = t.paso(1, [&] {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ErrorEjecucion(75, "Error de acceso a la ruta o el archivo: " + ruta, "RedirecionHTMLUrl");
        // The address may carry credentials: the page is readable by its owner only.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QByteArray texto;
        for (const QString& linea : LineasRedireccion(url))
            texto += Cp1252::codificar(linea) + "\r\n";
        if (f.write(texto) != texto.size())
            throw ErrorEjecucion(NumError::ErrorDisco, "No se pudo escribir " + ruta, "RedirecionHTMLUrl");
    });
    if (!escrita)
        return nullptr;
    frmListado* frm = RedirecionHTMLListado(true, titulo, web::PageView::urlPaginaPrograma(archivo).toString(),
                                            std::move(guardarBehaviour));
    if (frm)
        borrarAlLeer(frm, ruta);
    return frm;
}

} // namespace basFunciones
