#include "common/paginas/DatosHTML.h"

#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/web/PageView.h"

namespace basFunciones {

void ObtenerDatoHTML(web::PageView* documento, const QString& id, const QString& valor)
{
    Trampa t("ObtenerDatoHTML", "basFunciones");
    t.paso(1, [&] {
        if (!documento)
            throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "Variable de objeto no establecida.", "ObtenerDatoHTML");
        documento->apply({{id, web::Cambio::Propiedad::TextoOValor, valor, QString()}});
    });
}

QString ObtenerAtributoHTML(const web::Elemento& elemento, const QString& nombre)
{
    for (const auto& a : elemento.atributos)
        if (a.first.compare(nombre, Qt::CaseInsensitive) == 0)
            return a.second;
    return QString();
}

} // namespace basFunciones
