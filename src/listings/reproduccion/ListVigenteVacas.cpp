// Adult sows: each sow present on the projection date with her identification, her last
// farrowing and that litter up to weaning, her open days, her last service, her expected
// farrowing and her last body-condition score.
#include "listings/reproduccion/CeldasCerdas.h"
#include "listings/reproduccion/ListadosCerdas.h"

namespace reproduccion {

void ListVigenteVacas(const QString&)
{
    using namespace marco;
    const QString dosFilas = QStringLiteral("rowspan='2'");
    Pagina p;
    p.procedimiento = QStringLiteral("ListVigenteVacas");
    p.titulo = QStringLiteral("Información Cerdas Adultas");
    p.nuloConEspacio = true;
    p.anchoEsquina = QStringLiteral("10");

    auto fila1 = celdas::identificacion();
    fila1.insert(fila1.end(), {grupo("5", 2, "Parto"), grupo("55", 12, "Última Camada"),
                               orden("5", 19, "numero", "Días Abier", dosFilas), grupo("15", 3, "Último Servicio"),
                               orden("5", 23, "Cadena", "Parto Esper", dosFilas), grupo("10", 2, "Cond. Corp")});
    auto fila2 = celdas::camadaAlNacer();
    fila2.insert(fila2.end(), {orden("5", 12, "numero", "Atetes"), orden("5", 13, "numero", "Muertos"),
                               orden("5", 14, "Cadena", "Fecha Destete"), orden("5", 15, "numero", "Lechones Destetos"),
                               orden("5", 16, "numero", "Peso destete"), orden("5", 17, "numero", "Ajustado_21"),
                               orden("5", 18, "numero", "Edad Destete"), orden("5", 20, "numero", "No"),
                               orden("5", 21, "Cadena", "Fecha"), orden("5", 22, "Cadena", "Semental"),
                               orden("5", 24, "Cadena", "Fecha"), orden("5", 25, "numero", "C.C")});
    p.encabezado = {fila1, fila2};

    auto total1 = celdas::identificacionTotales();
    total1.insert(total1.end(), {grupo("15", 2, "Parto"), grupo("15", 12, "Última Camada"),
                                 total("5", 19, "Numero", "Días Abier", dosFilas), grupo("15", 3, "Ultimo Servicio"),
                                 total("5", 23, "Cadena", "Parto Esper", dosFilas), grupo("10", 2, "Cond. Corp")});
    auto total2 = celdas::camadaAlNacerTotales();
    total2.insert(total2.end(), {total("5", 12, "Numero", "Atetes"), total("5", 13, "Numero", "Muertos"),
                                 total("8", 14, "Cadena", "Fecha Destete"), total("5", 15, "Numero", "Lechones Destetos"),
                                 total("5", 16, "Numero", "Peso destete"), total("5", 17, "Numero", "Ajustado_21"),
                                 total("10", 18, "Numero", "Edad Destete"), total("10", 20, "Numero", "No."),
                                 total("10", 21, "Cadena", "Fecha"), total("10", 22, "Cadena", "Semental"),
                                 total("10", 24, "Cadena", "Fecha"), total("10", 25, "Numero", "Cond.")});
    p.totales = {total1, total2};
    escribir(p);
}

} // namespace reproduccion
