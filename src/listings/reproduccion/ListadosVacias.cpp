// Open gilts and open sows: the females neither served nor pregnant on the projection date, the
// longest open first; females with equal open days keep the work table's order, so that every
// run of the same listing gives the same page.
#include "listings/marco/MarcoListado.h"
#include "listings/reproduccion/ListadosCerdas.h"

namespace reproduccion {

namespace {

const QString PorDiasAbiertos =
    QStringLiteral("SELECT * FROM Personalizado ORDER BY CAST(DiasAbiertos AS INTEGER) DESC, rowid");
const QString DosFilas = QStringLiteral("rowspan='2'");

// Identification, age, parents and breed: columns 0 to 4 of both pages.
std::vector<marco::Celda> identificacion()
{
    using namespace marco;
    return {orden("10", 0, "Cadena", "ID Animal", DosFilas), alterna("10", DosFilas),
            orden("12", 1, "numero", "Edad", DosFilas),       orden("10", 2, "Cadena", "Madre", DosFilas),
            orden("10", 3, "Cadena", "Padre", DosFilas),      orden("10", 4, "Cadena", "Raza", DosFilas)};
}

std::vector<marco::Celda> identificacionTotales()
{
    using namespace marco;
    return {total("10", 0, "Cadena", "ID Animal", DosFilas), alterna("10", DosFilas),
            total("12", 1, "Numero", "Edad", DosFilas),       total("10", 2, "Cadena", "Madre", DosFilas),
            total("10", 3, "Cadena", "Padre", DosFilas),      total("10", 4, "Cadena", "Raza", DosFilas)};
}

} // namespace

void ListNovillasVacias(const QString&)
{
    using namespace marco;
    Pagina p;
    p.procedimiento = QStringLiteral("ListNovillasVacias");
    p.titulo = QStringLiteral("Información Nulíparas Vacías");
    p.anchoEsquina = QStringLiteral("10");
    p.consulta = PorDiasAbiertos;
    auto fila1 = identificacion();
    fila1.insert(fila1.end(), {orden("10", 5, "numero", "Días abiertos", DosFilas), grupo("30", 4, "Ultimo Pesaje"),
                               grupo("30", 2, "Cond. Corp"), grupo("30", 3, "Ultimo servicio"),
                               grupo("30", 1, "Cont_Reprod.")});
    p.encabezado = {fila1,
                    {orden("10", 6, "Cadena", "Fecha"), orden("10", 7, "numero", "Kg."),
                     orden("10", 8, "numero", "Gan.Diaria"), orden("10", 9, "numero", "Gan.Acum."),
                     orden("10", 10, "Cadena", "Fecha"), orden("10", 11, "Cadena", "Cond."), orden("6", 12, "numero", "No."),
                     orden("10", 13, "Cadena", "Fecha"), orden("10", 14, "Cadena", "Semental"),
                     orden("10", 15, "Cadena", "Fecha")}};
    auto total1 = identificacionTotales();
    total1.insert(total1.end(), {total("10", 5, "Numero", "Días abiertos", DosFilas), grupo("30", 4, "Ultimo Pesaje"),
                                 grupo("30", 2, "Cond. Corp"), grupo("30", 3, "Ultimo servicio"),
                                 grupo("30", 1, "Cont_Reprod")});
    p.totales = {total1,
                 {total("10", 6, "Cadena", "Fecha"), total("10", 7, "Numero", "Kg."), total("10", 8, "Numero", "Gan.Diaria"),
                  total("10", 9, "Numero", "Gan.Acum."), total("10", 10, "Cadena", "Fecha"),
                  total("10", 11, "Numero", "Cond."), total("6", 12, "Numero", "No."), total("10", 13, "Cadena", "Fecha"),
                  total("10", 14, "Cadena", "Semental"), total("10", 15, "Cadena", "Fecha")}};
    escribir(p);
}

void ListVacasVacias(const QString&)
{
    using namespace marco;
    Pagina p;
    p.procedimiento = QStringLiteral("ListVacasVacias");
    p.titulo = QStringLiteral("Información Cerdas Vacías");
    p.anchoEsquina = QStringLiteral("10");
    p.consulta = PorDiasAbiertos;
    auto fila1 = identificacion();
    fila1.insert(fila1.end(), {grupo("30", 2, "Ultimo Pesaje"), grupo("30", 2, "Cond. Corp"), grupo("30", 2, "Ultimo Parto"),
                               orden("10", 11, "numero", "Días Abiertos", DosFilas), grupo("30", 3, "Ultimo servicio"),
                               grupo("30", 1, "Cont_Reprod.")});
    p.encabezado = {fila1,
                    {orden("10", 5, "Cadena", "Fecha"), orden("10", 6, "numero", "Kg."), orden("10", 7, "Cadena", "Fecha"),
                     orden("10", 8, "numero", "Cond."), orden("10", 9, "numero", "No."), orden("10", 10, "Cadena", "Fecha"),
                     orden("6", 12, "numero", "No."), orden("10", 13, "Cadena", "Fecha"),
                     orden("10", 14, "Cadena", "Semental"), orden("10", 15, "Cadena", "Fecha")}};
    auto total1 = identificacionTotales();
    total1.insert(total1.end(), {grupo("30", 2, "Ultimo Pesaje"), grupo("30", 2, "Cond. Corp"), grupo("30", 2, "Ultimo Parto"),
                                 total("10", 11, "Numero", "Días Abiertos", DosFilas), grupo("30", 3, "Ultimo servicio"),
                                 grupo("30", 1, "Cont_Reprod.")});
    p.totales = {total1,
                 {total("10", 5, "Cadena", "Fecha"), total("10", 6, "Numero", "Kg."), total("10", 7, "Cadena", "Fecha"),
                  total("10", 8, "Numero", "Cond."), total("10", 9, "Numero", "No."), total("10", 10, "Cadena", "Fecha"),
                  total("6", 12, "Numero", "No."), total("10", 13, "Cadena", "Fecha"), total("10", 14, "Cadena", "Semental"),
                  total("10", 15, "Cadena", "Fecha")}};
    escribir(p);
}

} // namespace reproduccion
