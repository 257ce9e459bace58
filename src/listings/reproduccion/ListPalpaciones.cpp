// The pregnancy-check listings: the females that stand for a check (listing 12) and the checks
// carried out (listing 66). Both show the same twenty columns; they differ in the heading, the
// note under it, the caption of the first column and of the last group.
#include "listings/reproduccion/ListadosGestacionLactancia.h"

#include "listings/marco/MarcoListado.h"

namespace reproduccion {

namespace {


void escribirControles(const QString& procedimiento, const QString& titulo, const QString& nota,
                       const QString& primeraColumna, const QString& ultimoGrupo)
{
    using namespace marco;
    using namespace celdas;
    Pagina p;
    p.procedimiento = procedimiento;
    p.titulo = titulo;
    p.notas = {nota};
    // The head stands a line longer on these pages, for the note.
    p.margen = 14;
    p.anchoEsquina = QStringLiteral("10");
    p.encabezado = {
        {orden("10", 0, Cadena, primeraColumna, DosFilas), alterna("10", DosFilas),
         orden("6", 1, Numero, "Edad", DosFilas), grupo("10", 2, "Parto"),
         orden("4", 4, Numero, "Días Abiertos", DosFilas), grupo("15", 3, "Pesaje"), grupo("9", 2, "Cond"),
         orden("4", 10, Cadena, "Ultimo Calor", DosFilas), grupo("24", 4, "Ultimo Servicio"),
         grupo("23", 3, ultimoGrupo)},
        {orden("3", 2, Numero, "No"), orden("7", 3, Cadena, "Fecha"), orden("7", 5, Cadena, "Fecha"),
         orden("4", 6, Numero, "Kg."), orden("4", 7, Numero, "kgs/día."), orden("7", 8, Cadena, "Fecha"),
         orden("2", 9, Numero, "C_C"), orden("3", 11, Numero, "No"), orden("7", 12, Cadena, "Fecha"),
         orden("10", 13, Cadena, "Semental"), orden("4", 14, Numero, "Días"), orden("7", 15, Cadena, "Fecha"),
         orden("16", 16, Cadena, "Hallazgos"), orden("16", 17, Cadena, "Tratam.")},
    };
    p.totales = {
        {total("10", 0, Cadena, primeraColumna, DosFilas), alterna("10", DosFilas),
         total("10", 1, Cadena, "Edad", DosFilas), grupo("10", 2, "Parto"),
         total("10", 4, TotalNumero, "Días Abiertos", DosFilas), grupo("10", 3, "Pesaje"), grupo("10", 2, "Cond.Corp"),
         total("4", 10, Cadena, "Ultimo Calor", DosFilas), grupo("10", 4, "Ultimo Servicio"),
         grupo("10", 3, ultimoGrupo)},
        {total("10", 2, TotalNumero, "No."), total("10", 3, Cadena, "Fecha"), total("10", 5, Cadena, "Fecha"),
         total("10", 6, TotalNumero, "Kg."), total("10", 7, TotalNumero, "Gan.Diaria"), total("10", 8, Cadena, "Fecha"),
         total("10", 9, TotalNumero, "Cond."), total("10", 11, TotalNumero, "No."), total("10", 12, Cadena, "Fecha"),
         total("10", 13, Cadena, "Semental"), total("10", 14, TotalNumero, "Días Gestación"),
         total("10", 15, Cadena, "Fecha"), total("10", 16, Cadena, "Hallazgos"), total("16", 17, Cadena, "Tratam.")},
    };
    escribir(p);
}

} // namespace

void ListPalpaciones(const QString&)
{
    escribirControles(QStringLiteral("ListPalpaciones"), QStringLiteral("Nulíparas y Cerdas Para Control Reproductivo"),
                      QStringLiteral("<P></P>"), QStringLiteral("ID Animal"), QStringLiteral("Ultimo Cont_Reprod."));
}

void ListPalpado(const QString&)
{
    escribirControles(QStringLiteral("ListPalpado"), QStringLiteral("Controles Reproductivos Realizados"),
                      QStringLiteral("<P>NOTA: Se incluyen nulíparas y cerdas, vacias y preñadas.</P>"),
                      QStringLiteral("ID Hembra"), QStringLiteral("Ultimo Cont_Reprod"));
}

} // namespace reproduccion
