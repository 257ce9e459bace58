// The weanings of the listing period: per weaned litter its sow, the farrowing, the litter from
// birth to weaning, the sow's days open and her latest body condition, under a two-row header.
#include "listings/rebano/ListadosVarios.h"

#include "listings/marco/MarcoListado.h"

namespace rebano {

namespace {

struct ColumnaDestete {
    const char* texto;
    bool primeraFila;
    const char* orden;
    const char* textoTotal;
    const char* tipoTotal;
    const char* anchoTotal;
};
// Numbered 0 to 21 in this order.
const ColumnaDestete kColumnas[] = {
    {"ID Animal", true, "Cadena", "ID Animal", "Cadena", "10"},
    {"Madre", true, "Cadena", "Madre", "Cadena", "5"},
    {"Padre", true, "Cadena", "Padre", "Cadena", "5"},
    {"Raza", true, "Cadena", "Raza", "Cadena", "5"},
    {"Edad", true, "numero", "Edad", "Numero", "5"},
    {"No. Parto", false, "numero", "No. Parto", "Numero", "10"},
    {"Fecha Parto", false, "Cadena", "Fecha Parto", "Cadena", "10"},
    {"Nacidos", false, "numero", "Nacidos", "Numero", "10"},
    {"Momias", false, "numero", "Momias", "Numero", "10"},
    {"Mortinatos", false, "numero", "Mortinatos", "Numero", "10"},
    {"Nac. vivos", false, "numero", "Nac. vivos", "Numero", "10"},
    {"Peso Nacer", false, "numero", "Peso Nacer", "Numero", "10"},
    {"Atetes", false, "numero", "Atetes", "Numero", "5"},
    {"Muertos", false, "numero", "Muertos", "Numero", "5"},
    {"Fecha Destete", false, "Cadena", "Fecha Destete", "Cadena", "8"},
    {"Lechones Destetos", false, "numero", "Lechones Destetos", "Numero", "5"},
    {"Peso destete", false, "numero", "Peso destete", "Numero", "5"},
    {"Ajustado_21", false, "numero", "Ajustado_21", "Numero", "5"},
    {"Edad Destete", false, "numero", "Edad Destete", "Numero", "10"},
    {"Días Abier", true, "numero", "Días Abier", "Numero", "5"},
    {"Fecha", false, "Cadena", "Fecha", "Cadena", "10"},
    {"C.C", false, "numero", "Cond.", "Numero", "10"},
};

// The weaning's day in the rows of the work table: after the key, the sow, her alternate
// identification and the 13 columns before "Fecha Destete".
constexpr size_t ColumnaFechaDestete = 3 + 13;

} // namespace

void ListDestetes(const QString&)
{
    const QString filas2 = QStringLiteral("rowspan='2'");
    std::vector<marco::Celda> primera, segunda, totalPrimera, totalSegunda;
    for (int n = 0; n < static_cast<int>(std::size(kColumnas)); ++n) {
        const ColumnaDestete& c = kColumnas[n];
        const QString texto = QString::fromUtf8(c.texto);
        const QString total = QString::fromUtf8(c.textoTotal);
        // The group headings stand in the first row before the first column of their group.
        if (n == 5) {
            primera.push_back(marco::simple(QStringLiteral("width='5%' colspan='2'"), QStringLiteral("Parto")));
            primera.push_back(marco::simple(QStringLiteral("width='55%' colspan='12'"), QStringLiteral("Última Camada")));
            totalPrimera.push_back(marco::simple(QStringLiteral("width='15%' colspan='2'"), QStringLiteral("Parto")));
            totalPrimera.push_back(marco::simple(QStringLiteral("width='15%' colspan='12'"), QStringLiteral("Última Camada")));
        }
        if (n == 20) {
            primera.push_back(marco::simple(QStringLiteral("width='10%' colspan='2'"), QStringLiteral("Cond. Corp")));
            totalPrimera.push_back(marco::simple(QStringLiteral("width='10%' colspan='2'"), QStringLiteral("Cond. Corp")));
        }
        if (c.primeraFila) {
            primera.push_back(marco::orden("5", n, c.orden, texto, filas2));
            totalPrimera.push_back(marco::total(c.anchoTotal, n, c.tipoTotal, total, filas2));
        } else {
            segunda.push_back(marco::orden("5", n, c.orden, texto));
            totalSegunda.push_back(marco::total(c.anchoTotal, n, c.tipoTotal, total));
        }
        if (n == 0) {
            primera.push_back(marco::alterna("5", filas2));
            totalPrimera.push_back(marco::alterna("10", filas2));
        }
    }
    marco::Pagina p;
    p.procedimiento = QStringLiteral("ListDestetes");
    p.titulo = QStringLiteral("Destetes en un Período");
    p.periodo = false;
    p.espacioTrasValor = true;
    // A sow may wean twice in a long period: the weaning's day keeps the ids apart.
    p.sufijoId = marco::sufijoDia(ColumnaFechaDestete);
    p.encabezado = {primera, segunda};
    p.totales = {totalPrimera, totalSegunda};
    p.anchoEsquina = QStringLiteral("10");
    marco::escribir(p);
}

} // namespace rebano
