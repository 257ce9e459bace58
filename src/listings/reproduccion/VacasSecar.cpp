// The sows to dry (listing 17): those whose drying date, sixty days before the expected
// farrowing, falls before the projection date, the earliest first. Drying dates already past
// stay on the list, at its top.
#include "listings/reproduccion/ListadosGestacionLactancia.h"

#include "listings/CFechasListados.h"
#include "listings/marco/MarcoListado.h"

namespace reproduccion {

void VacasSecar(const QString&)
{
    using namespace marco;
    using namespace celdas;
    Pagina p;
    p.procedimiento = QStringLiteral("VacasSecar");
    p.titulo = QStringLiteral("Vacas a Secar");
    // The view writes the drying date as "yyyy-MM-dd", which orders and compares as the day it
    // is; a cell without a date is no sow to dry.
    p.consulta = QStringLiteral("SELECT * FROM Personalizado WHERE FechaSecar GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*' "
                                "AND substr(FechaSecar, 1, 10) < ? ORDER BY substr(FechaSecar, 1, 10)");
    // Taken afresh on every run: the period dialog has just stored it.
    p.valores = {CFechasListados::Instancia().Proyeccion().date().toString(QStringLiteral("yyyy-MM-dd"))};
    p.anchoEsquina = QStringLiteral("10");
    p.encabezado = {
        {orden("10", 0, Cadena, "Hembra", DosFilas), alterna("10", DosFilas), orden("8", 1, Numero, "Edad", DosFilas),
         grupo("10", 2, "Parto actual"), orden("10", 4, Cadena, "Próx. parto", DosFilas), grupo("10", 2, "Cond. corp."),
         orden("10", 7, Cadena, "Fecha a secar", DosFilas)},
        {orden("6", 2, Numero, "No."), orden("10", 3, Cadena, "Fecha"), orden("10", 5, Cadena, "Fecha"),
         orden("10", 6, Numero, "Cond.")},
    };
    p.totales = {
        {total("10", 0, Cadena, "Hembra", DosFilas), alterna("10", DosFilas), total("8", 1, Cadena, "Edad", DosFilas),
         grupo("10", 2, "Parto actual"), total("10", 4, Cadena, "Próx. parto", DosFilas), grupo("10", 2, "Cond. corp."),
         total("10", 7, Cadena, "Fecha a secar", DosFilas)},
        {total("6", 2, TotalNumero, "No."), total("10", 3, Cadena, "Fecha"), total("10", 5, Cadena, "Fecha"),
         total("10", 6, TotalNumero, "Cond.")},
    };
    escribir(p);
}

} // namespace reproduccion
