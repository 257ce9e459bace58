// The EPD and accuracy listing: per animal its six expected progeny differences and their
// accuracies, under a two-row header that groups the traits twice.
#include "listings/rebano/ListadosVarios.h"

#include "listings/marco/MarcoListado.h"

namespace rebano {

namespace {

const char* const kRasgos[] = {"PN", "PD", "PA", "FPI", "TM", "PDM"};

std::vector<marco::Celda> rasgos()
{
    std::vector<marco::Celda> r;
    for (int grupo = 0; grupo < 2; ++grupo)
        for (const char* rasgo : kRasgos)
            r.push_back(marco::simple(QStringLiteral("width='4%'"), QString::fromLatin1(rasgo)));
    return r;
}

} // namespace

void ListEPDACC(const QString&)
{
    const QString filas2 = QStringLiteral("rowspan='2'");
    marco::Pagina p;
    p.procedimiento = QStringLiteral("ListEPDACC");
    p.titulo = QStringLiteral("EPD's y ACC");
    // The group headings sort by the first value of their group.
    p.encabezado = {{marco::orden("10", 0, "Cadena", "Nombre", filas2), marco::alterna("10", filas2),
                     marco::orden("6", 1, "Cadena", "Raza", filas2), marco::orden("6", 2, "Cadena", "Edad", filas2),
                     marco::orden("10", 3, "Cadena", "Categoría", filas2),
                     marco::simple("width='13%' rowspan='1' colspan='6' onclick='sortReport(4, \"Cadena\");'", "EPD's"),
                     marco::simple("width='6%' rowspan='1' colspan='6' onclick='sortReport(5, \"Cadena\");'", "ACC")},
                    rasgos()};
    p.totales = {{marco::simple("width='10%' " + filas2, "Nombre"), marco::alterna("10", filas2),
                  marco::simple("width='6%' " + filas2, "Raza"), marco::simple("width='6%' " + filas2, "Edad"),
                  marco::simple("width='10%' " + filas2, "Categoría"),
                  marco::simple("width='13%' rowspan='1' colspan='6'", "EPD's"),
                  marco::simple("width='6%' rowspan='1' colspan='6'", "ACC")},
                 rasgos()};
    p.anchoEsquina = QStringLiteral("6");
    marco::escribir(p);
}

} // namespace rebano
