// Pregnant females: each female found pregnant and still so on the projection date, the earliest
// expected farrowing first (females without an expected day last), with her current parity, the
// service that stands, her latest weighing and condition, and the farrowing expected.
#include "listings/marco/MarcoListado.h"
#include "listings/reproduccion/ListadosCerdas.h"

namespace reproduccion {

void HembrasPreniadas(const QString&)
{
    using namespace marco;
    const QString dosFilas = QStringLiteral("rowspan='2'");
    Pagina p;
    p.procedimiento = QStringLiteral("HembrasPreñadas");
    p.titulo = QStringLiteral("Hembras Preñadas");
    p.anchoEsquina = QStringLiteral("10");
    p.consulta = QStringLiteral(
        "SELECT * FROM Personalizado ORDER BY (PartoEsperado NOT GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*'), "
        "PartoEsperado, rowid");
    p.encabezado = {{orden("10", 0, "Cadena", "Id Animal", dosFilas), alterna("10", dosFilas),
                     orden("35", 1, "Cadena", "Madre", dosFilas), orden("10", 2, "Cadena", "Padre", dosFilas),
                     orden("10", 3, "Cadena", "Raza", dosFilas), orden("30", 4, "numero", "Edad", dosFilas),
                     grupo("28", 2, "Parto actual"), grupo("10", 5, "Servicio"), grupo("30", 2, "Pesaje"),
                     grupo("10", 2, "Cond.Corp."), grupo("30", 2, "Parto esperado")},
                    {orden("6", 5, "numero", "No"), orden("10", 6, "Cadena", "Fecha"), orden("10", 7, "numero", "No"),
                     orden("10", 8, "Cadena", "Fecha"), orden("10", 9, "Cadena", "Semental"),
                     orden("10", 10, "numero", "Abiert"), orden("10", 11, "Cadena", "Insemin"),
                     orden("10", 12, "Cadena", "Fecha"), orden("10", 13, "numero", "Kg."), orden("10", 14, "Cadena", "Fecha"),
                     orden("10", 15, "numero", "CC"), orden("10", 16, "numero", "No"), orden("10", 17, "Cadena", "Fecha")}};
    p.totales = {{total("10", 0, "Cadena", "Id Hembra", dosFilas), alterna("10", dosFilas),
                  total("35", 1, "Cadena", "Madre", dosFilas), total("10", 2, "Cadena", "Padre", dosFilas),
                  total("10", 3, "Cadena", "Raza", dosFilas), total("30", 4, "Numero", "Edad", dosFilas),
                  grupo("28", 2, "Parto Actual"), grupo("10", 5, "Servicio"), grupo("30", 2, "Pesaje"),
                  grupo("10", 2, "Cond.Corp."), grupo("30", 2, "Parto Esperado")},
                 {total("6", 5, "Numero", "No"), total("10", 6, "Cadena", "Fecha"), total("10", 7, "Numero", "No"),
                  total("10", 8, "Cadena", "Fecha"), total("10", 9, "Cadena", "Semental"),
                  total("10", 10, "Numero", "Días Abiertos"), total("10", 11, "Cadena", "Insemi"),
                  total("10", 12, "Cadena", "Fecha"), total("10", 13, "Numero", "Kg."), total("10", 14, "Cadena", "Fecha"),
                  total("10", 15, "Numero", "CC"), total("10", 16, "Numero", "No"), total("10", 17, "Cadena", "Fecha")}};
    escribir(p);
}

} // namespace reproduccion
