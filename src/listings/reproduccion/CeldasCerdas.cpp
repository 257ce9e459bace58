#include "listings/reproduccion/CeldasCerdas.h"

namespace reproduccion::celdas {

namespace {

const QString DosFilas = QStringLiteral("rowspan='2'");

} // namespace

std::vector<marco::Celda> identificacion()
{
    return {marco::orden("5", 0, "Cadena", "ID Animal", DosFilas), marco::alterna("5", DosFilas),
            marco::orden("5", 1, "Cadena", "Madre", DosFilas),     marco::orden("5", 2, "Cadena", "Padre", DosFilas),
            marco::orden("5", 3, "Cadena", "Raza", DosFilas),      marco::orden("5", 4, "numero", "Edad", DosFilas)};
}

std::vector<marco::Celda> identificacionTotales(const QString& anchoAnimal)
{
    return {marco::total(anchoAnimal, 0, "Cadena", "ID Animal", DosFilas), marco::alterna("10", DosFilas),
            marco::total("5", 1, "Cadena", "Madre", DosFilas),           marco::total("5", 2, "Cadena", "Padre", DosFilas),
            marco::total("5", 3, "Cadena", "Raza", DosFilas),            marco::total("5", 4, "Numero", "Edad", DosFilas)};
}

std::vector<marco::Celda> camadaAlNacer()
{
    return {marco::orden("5", 5, "numero", "No. Parto"), marco::orden("5", 6, "Cadena", "Fecha Parto"),
            marco::orden("5", 7, "numero", "Nacidos"),   marco::orden("5", 8, "numero", "Momias"),
            marco::orden("5", 9, "numero", "Mortinatos"), marco::orden("5", 10, "numero", "Nac. vivos"),
            marco::orden("5", 11, "numero", "Peso Nacer")};
}

std::vector<marco::Celda> camadaAlNacerTotales()
{
    return {marco::total("10", 5, "Numero", "No. Parto"), marco::total("10", 6, "Cadena", "Fecha Parto"),
            marco::total("10", 7, "Numero", "Nacidos"),   marco::total("10", 8, "Numero", "Momias"),
            marco::total("10", 9, "Numero", "Mortinatos"), marco::total("10", 10, "Numero", "Nac. vivos"),
            marco::total("10", 11, "Numero", "Peso Nacer")};
}

} // namespace reproduccion::celdas
