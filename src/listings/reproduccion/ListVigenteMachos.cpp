// Boars: each boar present on the projection date with his category, parents, breed, age and his
// latest weighing with its gains.
#include "listings/marco/MarcoListado.h"
#include "listings/reproduccion/ListadosCerdas.h"

namespace reproduccion {

void ListVigenteMachos(const QString&)
{
    using namespace marco;
    const QString dosFilas = QStringLiteral("rowspan='2'");
    Pagina p;
    p.procedimiento = QStringLiteral("ListVigenteMachos");
    p.titulo = QStringLiteral("Información Sementales");
    p.anchoEsquina = QStringLiteral("10");
    p.encabezado = {{orden("10", 0, "Cadena", "ID Animal", dosFilas), alterna("10", dosFilas),
                     orden("15", 1, "Cadena", "Categoría", dosFilas), orden("10", 2, "Cadena", "Madre", dosFilas),
                     orden("10", 3, "Cadena", "Padre", dosFilas), orden("10", 4, "Cadena", "Raza", dosFilas),
                     orden("12", 5, "numero", "Edad", dosFilas), grupo("30", 4, "Ultimo Pesaje")},
                    {orden("10", 6, "Cadena", "Fecha"), orden("10", 7, "numero", "Kg."),
                     orden("10", 8, "numero", "Gan.Diaria"), orden("10", 9, "numero", "Gan.Acum.")}};
    p.totales = {{total("10", 0, "Cadena", "ID Animal", dosFilas), alterna("10", dosFilas),
                  total("15", 1, "Cadena", "Categoría", dosFilas), total("10", 2, "Cadena", "Madre", dosFilas),
                  total("10", 3, "Cadena", "Padre", dosFilas), total("10", 4, "Cadena", "Raza", dosFilas),
                  total("12", 5, "Numero", "Edad", dosFilas), grupo("30", 4, "Ultimo Pesaje")},
                 {total("10", 6, "Cadena", "Fecha"), total("10", 7, "Numero", "Kg."),
                  total("10", 8, "Numero", "Gan.Diaria"), total("10", 9, "Numero", "Gan.Acum.")}};
    escribir(p);
}

} // namespace reproduccion
