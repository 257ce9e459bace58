// The labours done in the installations, as the labour filter kept them. The labour type's id
// only served the filter: it leaves the work table and its totals before the page is written,
// so that the totals line up with the page's columns.
#include "listings/rebano/ListadosSalud.h"
#include "listings/rebano/SaludColumnas.h"

#include "data/Trampa.h"
#include "listings/personalizado/CPersonalizado.h"

namespace rebano {

void LaboresPotreros(const QString&)
{
    {
        Trampa t(QStringLiteral("LaboresPotreros"), QStringLiteral("CListado"));
        // A work table without the column (a view without it) is reported and, when the user goes
        // on, the page shows the columns there are.
        if (!t.paso(1, [] { gPersonalizado().EliminarColumnasPersonalizado(QStringLiteral("Personalizado"), {"idlabor"}); }))
            return;
        if (!t.paso(2, [] { gPersonalizado().EliminarColumnasPersonalizado(QStringLiteral("Totales"), {"idlabor"}); }))
            return;
    }
    using salud::Columna;
    const std::vector<Columna> columnas = {
        {"Potrero", "8", "Cadena", "7", "Cadena"},   {"Fecha", "20", "Cadena", "19", "Cadena"},
        {"Evento", "40", "Cadena", "39", "Cadena"},  {"Cantidad", "8", "numero", "7", "Numero"},
        {"Unidad", "20", "Cadena", "19", "Cadena"},  {"Valor", "40", "Cadena", "39", "Cadena"},
    };
    marco::Pagina p =
        salud::pagina(QStringLiteral("LaboresPotreros"), QStringLiteral("Labores en potreros"), columnas, QStringLiteral("6"));
    // A click on a labour opens nothing.
    p.prefijoId.clear();
    p.celdas = [](const db::Resultado& filas, size_t f) {
        QStringList celdas;
        const auto& fila = filas.filas[f];
        for (size_t c = 1; c < fila.size(); ++c)
            if (filas.columnas[c].nombre != QLatin1String("idlabor"))
                celdas << marco::celda(fila[c]);
        return celdas;
    };
    marco::escribir(p);
}

} // namespace rebano
