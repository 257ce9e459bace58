// Sows in milk: the adult sows' page cut down to the litter at birth, the open days and the body
// condition.
#include "listings/reproduccion/CeldasCerdas.h"
#include "listings/reproduccion/ListadosCerdas.h"

namespace reproduccion {

void ListVigenteCerdasLactancia(const QString&)
{
    using namespace marco;
    const QString dosFilas = QStringLiteral("rowspan='2'");
    Pagina p;
    p.procedimiento = QStringLiteral("ListVigenteCerdasLactancia");
    p.titulo = QStringLiteral("Información Cerdas en Lactancia");
    p.nuloConEspacio = true;
    p.anchoEsquina = QStringLiteral("10");

    auto fila1 = celdas::identificacion();
    fila1.insert(fila1.end(), {grupo("5", 2, "Parto"), grupo("55", 5, "Última Camada"),
                               orden("5", 12, "numero", "Días Abier", dosFilas), grupo("10", 2, "Cond. Corp")});
    auto fila2 = celdas::camadaAlNacer();
    fila2.insert(fila2.end(), {orden("5", 13, "Cadena", "Fecha"), orden("5", 14, "numero", "C.C")});
    p.encabezado = {fila1, fila2};

    auto total1 = celdas::identificacionTotales();
    total1.insert(total1.end(), {grupo("15", 2, "Parto"), grupo("15", 5, "Última Camada"),
                                 total("5", 12, "Numero", "Días Abier", dosFilas), grupo("10", 2, "Cond. Corp")});
    auto total2 = celdas::camadaAlNacerTotales();
    total2.insert(total2.end(), {total("10", 13, "Cadena", "Fecha"), total("10", 14, "Numero", "Cond.")});
    p.totales = {total1, total2};
    escribir(p);
}

} // namespace reproduccion
