// Cross-fosterings of the period: one row per record, under the sow that gave the piglets, with
// her litter, the piglets moved and the sow and litter that took them.
#include "listings/marco/MarcoListado.h"
#include "listings/reproduccion/ListadosCerdas.h"

namespace reproduccion {

void ListAtetesPeriodo(const QString&)
{
    using namespace marco;
    const QString dosFilas = QStringLiteral("rowspan='2'");
    Pagina p;
    p.procedimiento = QStringLiteral("ListAtetesPeriodo");
    p.titulo = QStringLiteral("Información Atetes en el Período");
    p.nuloConEspacio = true;
    p.anchoEsquina = QStringLiteral("10");
    p.encabezado = {{orden("5", 0, "Cadena", "Cerda Origen", dosFilas), alterna("5", dosFilas),
                     orden("5", 1, "Cadena", "Padre", dosFilas), orden("5", 2, "numero", "Camada Origen", dosFilas),
                     orden("5", 3, "numero", "Nacidos Vivos", dosFilas), orden("5", 4, "Cadena", "Fecha", dosFilas),
                     orden("5", 5, "numero", "Lechones Atetos", dosFilas),
                     orden("5", 6, "cadena", "Cerda Destino", dosFilas),
                     orden("5", 7, "numero", "Camada Destino", dosFilas)}};
    p.totales = {{total("10", 0, "Cadena", "Cerda Origen"), alterna("10", dosFilas), total("5", 1, "Cadena", "Padre"),
                  total("5", 2, "Numero", "Camada Origen"), total("5", 3, "Numero", "Nacidos Vivos"),
                  total("5", 4, "Cadena", "Fecha"), total("5", 5, "Numero", "Lechones Atetos"),
                  total("5", 6, "Cadena", "Cerda Destino"), total("5", 7, "Numero", "Camada Destino")}};
    escribir(p);
}

} // namespace reproduccion
