#include "common/paginas/PaginaFoto.h"

#include "common/CentrarVentana.h"
#include "common/FotosEImagenes.h"
#include "common/IDocumentoPrincipal.h"
#include "common/TextoHTML.h"
#include "common/paginas/frmInforme.h"
#include "data/Trampa.h"
#include "platform/core/Cp1252.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Twips.h"
#include "platform/fs/AppPaths.h"
#include "platform/web/PageView.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace basFunciones {

void GenerarPaginaFoto(const QString& nombre)
{
    Trampa t("GenerarPaginaFoto", "basFunciones");
    const QString pagina = fs::AppPaths::enCarpetaPrograma("Foto.htm");
    const bool escrita = t.paso(1, [&] {
        QStringList lineas;
        lineas << "<HTML><HEAD><LINK rel='stylesheet' href='styles/Estilos.css' type='text/css'>"
               << "<TITLE>Foto Animal: " + TextoHTML::escapar(nombre) + "</TITLE></HEAD>";
        const QString foto = RutaArchivoFoto(nombre);
        if (QFileInfo::exists(foto))
            lineas << "<BODY><IMG src=\"" + TextoHTML::escapar(QUrl::fromLocalFile(foto).toString(QUrl::FullyEncoded))
                          + "\" alt=\"\" align=\"Center\" valign=\"Center\" border=\"0\">";
        else
            lineas << "<BODY><table><tr><td><h2>No existe una foto vinculada a este animal. Para vincular la foto, "
                      "puede ir al menú Electrónica - Cámara</h2></td></tr></table>";
        lineas << "</BODY>";
        QFile f(pagina);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw ErrorEjecucion(75, "Error de acceso a la ruta o el archivo: " + pagina, "GenerarPaginaFoto");
        for (const QString& l : lineas)
            f.write(Cp1252::codificar(l) + "\r\n");
    });
    if (!escrita)
        return;
    frmInforme* frm = nullptr;
    if (!t.paso(6, [&] {
            frm = frmInforme::compartida();
            frm->resize(twips::aPixeles(7000), twips::aPixeles(3500));
            frm->setWindowTitle("Foto Animal: " + nombre);
            IDocumentoPrincipal::mostrarEnPrincipal(frm);
        }))
        return;
    if (!t.paso(7, [&] { frm->webInforme->navegar(QUrl::fromLocalFile(pagina)); }))
        return;
    t.paso(8, [&] { CentrarVentana::centrar(frm); });
}

} // namespace basFunciones
