// The relative value of the sows: each sow's margin against the mean margin of the sows of her
// age in whole years, and after the rows the table of those means with the sows behind each.
#include "listings/rebano/ListadosSalud.h"
#include "listings/rebano/SaludColumnas.h"

#include "listings/basListados.h"
#include "listings/personalizado/MargenPorEdad.h"
#include "platform/grid/FormatoCelda.h"

namespace rebano {

namespace {

// The table of the mean sow margin of each age class that has sows with a margin.
void mediasPorEdad()
{
    QString edades, medias, cuentas;
    for (int clase = 0; clase < ClasesEdad; ++clase) {
        const int32_t n = gNumDatosPorEdad[static_cast<size_t>(clase)];
        if (n <= 0)
            continue;
        edades += "<TH width='10%'>" + QString::number(clase) + "</TH>";
        medias += "<TD width='10%'>" + grid::formatearNumero(gSumaMargenPorEdad[static_cast<size_t>(clase)] / n, "##,##0")
                  + "</TD>";
        cuentas += "<TD width='10%'>" + QString::number(n) + "</TD>";
    }
    const QString atributos = basListados::AtributosFilaHtml();
    marco::linea(QStringLiteral("<H2>Medias de Margen Cerda por Edad</H2>"));
    marco::linea(QStringLiteral("<TABLE border='1' cellspacing='0' width='90%'>"));
    marco::linea("<TR id='Desde'><TD width='10%'>Edad</TD>" + edades + "</TR>");
    marco::linea("<TR class='Normal' id='Fila1'" + atributos + "><TH width='10%' class='Elem'><NOBR>Media Margen</NOBR></TH>"
                 + medias + "</TR>");
    marco::linea("<TR class='Normal' id='Fila2'" + atributos + "><TH width='10%' class='Elem'><NOBR>Num. Datos</NOBR></TH>"
                 + cuentas + "</TR>");
    marco::linea(QStringLiteral("</TABLE><BR><BR>"));
}

} // namespace

void ListValorRelativoVaca(const QString&)
{
    using salud::Columna;
    std::vector<Columna> columnas = {
        {"ID Animal", "16", "Cadena", "8", "Cadena"},
        {"Ident. Alterna", "10", {}, "10", {}},
        {"Madre", "7", "Cadena", "7", "Cadena"},
        {"Padre", "7", "Cadena", "7", "Cadena"},
        {"Raza", "7", "Cadena", "7", "Cadena"},
        {"Edad", "7", "numero", "7", "Numero"},
        {"Núm. Últ. Parto", "7", "numero", "7", "Numero"},
        {"Partos Evaluados", "7", "Cadena", "7", "Cadena"},
        {"Partos/Cerda/Año", "7", "numero", "7", "Numero"},
        {"Peso Ajustado 21", "7", "numero", "7", "Numero"},
        {"Kgs/Cerda/Año", "7", "numero", "7", "Numero"},
        {"Margen Carne", "7", "numero", "7", "Numero"},
        {"Margen Cerda", "7", "numero", "7", "Numero"},
        {"Valor Relativo Cerda", "7", "numero", "7", "Numero"},
    };
    marco::Pagina p =
        salud::pagina(QStringLiteral("ListValorRelativoVaca"), QStringLiteral("Valor Relativo Cerdas"), columnas, QStringLiteral("8"));
    // The totals call the farrowings per year "Parto/Cerda/Año".
    columnas[8].texto = QStringLiteral("Parto/Cerda/Año");
    p.totales = {salud::totales(columnas)};
    p.nuloConEspacio = true;
    p.antesDeTotales = mediasPorEdad;
    marco::escribir(p);
}

} // namespace rebano
