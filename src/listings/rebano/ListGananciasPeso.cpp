// The weight-gain listings of animals and of lots and the lots' supplementation: column-descriptor
// pages whose head shows the projection date.
#include "listings/rebano/ListadosSalud.h"
#include "listings/rebano/SaludColumnas.h"

namespace rebano {

void GananciasPeso(const QString& titulo)
{
    const QString texto = CListado::CadenaHtml();
    const QString numero = CListado::NumeroHtml();
    salud::paginaDescriptores(QStringLiteral("GananciasPeso"), titulo,
                              {{12, 2, 0, texto, "Id Animal"},
                               {10, 2, 0, texto, "Madre"},
                               {10, 2, 0, texto, "Padre"},
                               {10, 2, 0, texto, "Raza(%)"},
                               {10, 2, 0, numero, "Edad al Pesaje"},
                               {15, 2, 0, texto, "Categoría"},
                               {18, 0, 4, texto, "Último pesaje"},
                               {5, 0, 0, texto, "Fecha"},
                               {5, 0, 0, numero, "Peso"},
                               {4, 0, 0, numero, "GDP"},
                               {4, 0, 0, numero, "Gan.Acum."},
                               {15, 0, 2, texto, "Últ. Cond. Corp."},
                               {8, 0, 0, texto, "Fecha"},
                               {7, 0, 0, numero, "Condición"}},
                              false);
}

void ListGananciasPesoLote(const QString& titulo)
{
    const QString texto = CListado::CadenaHtml();
    const QString numero = CListado::NumeroHtml();
    salud::paginaDescriptores(QStringLiteral("ListGananciasPesoLote"), titulo,
                              {{20, 2, 0, texto, "ID Lote"},
                               {12, 2, 0, texto, "Raza(%)"},
                               {12, 2, 0, numero, "Edad al pesaje"},
                               {12, 2, 0, texto, "Categoría"},
                               {44, 0, 4, texto, "Último pesaje"},
                               {12, 0, 0, texto, "Fecha"},
                               {12, 0, 0, texto, "Peso"},
                               {10, 0, 0, texto, "GDP"},
                               {10, 0, 0, numero, "GPA"}},
                              false);
}

void ListSuplementacionLote(const QString& titulo)
{
    const QString texto = CListado::CadenaHtml();
    const QString numero = CListado::NumeroHtml();
    salud::paginaDescriptores(QStringLiteral("ListSuplementacionLote"), titulo,
                              {{14, 2, 0, texto, "Id Lote"},
                               {14, 2, 0, texto, "Categoría"},
                               {12, 2, 0, numero, "Edad"},
                               {12, 2, 0, numero, "Peso proyectado"},
                               {12, 2, 0, numero, "Cantidad animales"},
                               {36, 0, 3, numero, "Suplementacion"},
                               {12, 2, 0, texto, "kg Alimento"},
                               {12, 2, 0, texto, "Plan alimentación"},
                               {12, 2, 0, texto, "Tipo alimento"}},
                              false);
}

} // namespace rebano
