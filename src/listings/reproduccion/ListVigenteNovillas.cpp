// Gilts: each gilt fit for service on the projection date with her category, parents, age, open
// days, her latest service and expected farrowing, and her latest weighing with its gains.
#include "listings/marco/MarcoListado.h"
#include "listings/reproduccion/ListadosCerdas.h"

namespace reproduccion {

void ListVigenteNovillas(const QString&)
{
    using namespace marco;
    const QString dosFilas = QStringLiteral("rowspan='2'");
    Pagina p;
    p.procedimiento = QStringLiteral("ListVigenteNovillas");
    p.titulo = QStringLiteral("Información Nulíparas");
    p.nuloConEspacio = true;
    p.anchoEsquina = QStringLiteral("10");
    p.encabezado = {{orden("10", 0, "Cadena", "ID Animal", dosFilas), alterna("10", dosFilas),
                     orden("35", 1, "Cadena", "Categoría", dosFilas), orden("10", 2, "Cadena", "Madre", dosFilas),
                     orden("10", 3, "Cadena", "Padre", dosFilas), orden("30", 4, "Cadena", "Raza", dosFilas),
                     orden("28", 5, "numero", "Edad", dosFilas), orden("10", 6, "numero", "Días abiertos", dosFilas),
                     grupo("30", 3, "Ultimo servicio"), orden("10", 10, "cadena", "Parto Esperado", dosFilas),
                     grupo("30", 4, "Ultimo Pesaje")},
                    {orden("6", 7, "numero", "No."), orden("10", 8, "Cadena", "Fecha"), orden("10", 9, "Cadena", "Semental"),
                     orden("10", 11, "Cadena", "Fecha"), orden("10", 12, "numero", "Kg."),
                     orden("10", 13, "numero", " Kgs/Dia."), orden("10", 14, "numero", "Gan.Acum.")}};
    p.totales = {{total("10", 0, "Cadena", "ID Animal", dosFilas), alterna("10", dosFilas),
                  total("35", 1, "Cadena", "Categoría", dosFilas), total("10", 2, "Cadena", "Madre", dosFilas),
                  total("10", 3, "Cadena", "Padre", dosFilas), total("30", 4, "Cadena", "Raza", dosFilas),
                  total("28", 5, "Cadena", "Edad", dosFilas), total("10", 6, "Numero", "Días abiertos", dosFilas),
                  grupo("30", 3, "Ultimo Servicio"), total("10", 10, "Cadena", "Parto Esperado", dosFilas),
                  grupo("30", 4, "Ultimo Pesaje")},
                 {total("6", 7, "Numero", "No."), total("10", 8, "Cadena", "Fecha"), total("10", 9, "Cadena", "Semental"),
                  total("10", 11, "Cadena", "Fecha"), total("10", 12, "Numero", "Kg."),
                  total("10", 13, "Numero", "Gan.Diaria"), total("10", 14, "Numero", "Gan.Acum.")}};
    escribir(p);
}

} // namespace reproduccion
