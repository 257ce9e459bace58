// The lactation listings: those in progress at the projection date (listing 15, "Vacas en
// Ordeño"), the fewest litres at the last milk control first, and those that ended in the period
// (listing 16, "Vacas Secas en un Período"), one row per lactation in the view's order.
#include "listings/reproduccion/ListadosGestacionLactancia.h"

#include "listings/marco/MarcoListado.h"

namespace reproduccion {


void LactanciasVigentes(const QString&)
{
    using namespace marco;
    using namespace celdas;
    Pagina p;
    p.procedimiento = QStringLiteral("LactanciasVigentes");
    p.titulo = QStringLiteral("Vacas en Ordeño");
    // Litres compared as numbers: 9.5 before 10.
    p.consulta = QStringLiteral("SELECT * FROM Personalizado ORDER BY CAST(LitrosUltimoCl AS REAL)");
    p.anchoEsquina = QStringLiteral("10");
    p.encabezado = {
        {orden("10", 0, Cadena, "Hembra", DosFilas), alterna("10", DosFilas), orden("10", 1, Numero, "Edad", DosFilas),
         grupo("28", 3, "Parto"), orden("10", 5, Numero, "Días en lactancia", DosFilas),
         orden("10", 6, Numero, "Acumulado leche", DosFilas), orden("8", 7, Numero, "Promedio acumulado", DosFilas),
         grupo("28", 2, "Ult. control")},
        {orden("6", 2, Numero, "No."), orden("10", 3, Cadena, "Fecha"), orden("10", 4, Cadena, "IDCría"),
         orden("10", 8, Cadena, "Fecha"), orden("10", 9, Numero, "Litros")},
    };
    p.totales = {
        {total("10", 0, Cadena, "Hembra", DosFilas), alterna("10", DosFilas), total("10", 1, Cadena, "Edad", DosFilas),
         grupo("28", 3, "Parto"), total("10", 5, TotalNumero, "Días en lactancia", DosFilas),
         total("10", 6, TotalNumero, "Acumulado leche", DosFilas), total("8", 7, TotalNumero, "Promedio acumulado", DosFilas),
         grupo("28", 2, "Ult. control")},
        {total("6", 2, TotalNumero, "No."), total("10", 3, Cadena, "Fecha"), total("10", 4, Cadena, "IDCría"),
         total("10", 8, Cadena, "Fecha"), total("10", 9, Cadena, "Litros")},
    };
    escribir(p);
}

void LactanciasTerminadas(const QString&)
{
    using namespace marco;
    using namespace celdas;
    Pagina p;
    p.procedimiento = QStringLiteral("LactanciasTerminadas");
    p.titulo = QStringLiteral("Vacas Secas en un Período");
    p.anchoEsquina = QStringLiteral("10");
    // A female may have ended two lactations in the period: the farrowing date keeps their rows
    // apart. It stands fifth after the key, the alternate identification being the second.
    p.sufijoId = [](const std::vector<Variant>& fila) {
        return fila.size() > 5 ? sufijoFecha(fila[5].toString()) : QString();
    };
    p.encabezado = {
        {orden("10", 0, Cadena, "Hembra", DosFilas), alterna("10", DosFilas), orden("8", 1, Numero, "Edad", DosFilas),
         grupo("10", 3, "Parto"), grupo("10", 2, "Cond. corp."), orden("10", 7, Numero, "Días en lactancia", DosFilas),
         orden("10", 8, Numero, "Total leche", DosFilas), orden("10", 9, Numero, "Promedio diario", DosFilas),
         orden("10", 10, Numero, "Leche_305", DosFilas), grupo("10", 2, "Ult. control")},
        {orden("6", 2, Numero, "No."), orden("10", 3, Cadena, "Fecha"), orden("10", 4, Cadena, "IDCría"),
         orden("10", 5, Cadena, "Fecha"), orden("10", 6, Numero, "Cond."), orden("10", 11, Cadena, "Fecha"),
         orden("10", 12, Numero, "Litros")},
    };
    p.totales = {
        {total("10", 0, Cadena, "Hembra", DosFilas), alterna("10", DosFilas), total("8", 1, TotalNumero, "Edad", DosFilas),
         grupo("10", 3, "Parto"), grupo("10", 2, "Cond. corp."), total("10", 7, TotalNumero, "Días en lactancia", DosFilas),
         total("10", 8, TotalNumero, "Total leche", DosFilas), total("10", 9, TotalNumero, "Promedio diario", DosFilas),
         total("10", 10, TotalNumero, "Leche_305", DosFilas), grupo("10", 2, "Ult. control")},
        {total("6", 2, TotalNumero, "No."), total("10", 3, Cadena, "Fecha"), total("10", 4, Cadena, "IDCría"),
         total("10", 5, Cadena, "Fecha"), total("10", 6, TotalNumero, "Cond."), total("10", 11, Cadena, "Fecha"),
         total("10", 12, TotalNumero, "Litros")},
    };
    escribir(p);
}

} // namespace reproduccion
