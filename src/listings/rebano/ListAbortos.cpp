// The abortions of the listing period: per abortion the female, her age, her last service and
// its boar, the day, the foetal age and the remarks.
#include "listings/rebano/ListadosVarios.h"

#include "listings/marco/MarcoListado.h"

namespace rebano {

namespace {

struct ColumnaAborto {
    int numero;
    const char* texto;
    const char* ancho;
    const char* orden;
    const char* total;
};
// The remarks keep the number 7 that the charts and the sort of this page have always used.
const ColumnaAborto kColumnas[] = {
    {0, "Id Hembra", "10", "Cadena", "Cadena"},
    {1, "Edad", "10", "numero", "Numero"},
    {2, "Fecha Ult. Serv.", "10", "Cadena", "Cadena"},
    {3, "Semental Ult Serv", "10", "Cadena", "Cadena"},
    {4, "Fecha Aborto", "12", "Cadena", "Cadena"},
    {5, "Edad Feto", "6", "numero", "Numero"},
    {7, "Observaciones", "15", "Cadena", "Cadena"},
};

// The abortion's day in the rows of the work table (key, female, alternate identification, age,
// last service, its boar, day of the abortion...).
constexpr size_t ColumnaFechaAborto = 6;

} // namespace

void ListAbortos(const QString&)
{
    marco::Pagina p;
    p.procedimiento = QStringLiteral("ListAbortos");
    p.titulo = QStringLiteral("Abortos en un Período");
    p.periodo = false;
    p.espacioTrasValor = true;
    // A female aborts more than once in a period: the abortion's day keeps the ids apart.
    p.sufijoId = marco::sufijoDia(ColumnaFechaAborto);
    std::vector<marco::Celda> encabezado, totales;
    for (const auto& c : kColumnas) {
        const QString texto = QString::fromUtf8(c.texto);
        encabezado.push_back(marco::orden(c.ancho, c.numero, c.orden, texto));
        totales.push_back(marco::total(c.ancho, c.numero, c.total, texto));
        if (c.numero == 0) {
            encabezado.push_back(marco::alterna("10"));
            totales.push_back(marco::alterna("10"));
        }
    }
    p.encabezado = {encabezado};
    p.totales = {totales};
    p.anchoEsquina = QStringLiteral("10");
    marco::escribir(p);
}

} // namespace rebano
