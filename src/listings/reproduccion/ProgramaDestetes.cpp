// The weaning programme (listing 18): the sows whose weaning is to be planned, with their last
// litter, the days of lactation so far and the projected weaning date.
#include "listings/reproduccion/ListadosGestacionLactancia.h"

#include "listings/marco/MarcoListado.h"

namespace reproduccion {

void Destetes(const QString&)
{
    using namespace marco;
    using namespace celdas;
    Pagina p;
    p.procedimiento = QStringLiteral("Destetes");
    p.titulo = QStringLiteral("Programación destetes");
    p.nuloConEspacio = true;
    p.anchoEsquina = QStringLiteral("10");
    p.encabezado = {
        {orden("5", 0, Cadena, "ID Cerda", DosFilas), alterna("5", DosFilas), orden("5", 1, Cadena, "Madre", DosFilas),
         orden("5", 2, Cadena, "Padre", DosFilas), orden("5", 3, Cadena, "Raza", DosFilas),
         orden("5", 4, Numero, "Edad", DosFilas), grupo("5", 2, "Parto"), grupo("55", 8, "Última Camada"),
         orden("5", 15, Numero, "Días Lactancia", DosFilas), orden("5", 16, Cadena, "Fecha Proy. Destete", DosFilas)},
        {orden("5", 5, Numero, "No. Parto"), orden("5", 6, Cadena, "Fecha Parto"), orden("5", 7, Numero, "Nacidos"),
         orden("5", 8, Numero, "Momias"), orden("5", 9, Numero, "Mortinatos"), orden("5", 10, Numero, "Nac. vivos"),
         orden("5", 11, Numero, "Peso Nacer"), orden("5", 12, Numero, "Atetes"), orden("5", 13, Numero, "Muertos"),
         orden("5", 14, Numero, "Destetos Esp.")},
    };
    p.totales = {
        {total("5", 0, Cadena, "ID Cerda", DosFilas), alterna("10", DosFilas), total("5", 1, Cadena, "Madre", DosFilas),
         total("5", 2, Cadena, "Padre", DosFilas), total("5", 3, Cadena, "Raza", DosFilas),
         total("5", 4, TotalNumero, "Edad", DosFilas), grupo("5", 2, "Parto"), grupo("55", 8, "Última Camada"),
         total("5", 15, TotalNumero, "Días Lactancia", DosFilas), total("5", 16, Cadena, "Fecha Proy. Destete", DosFilas)},
        {total("5", 5, TotalNumero, "No. Parto"), total("5", 6, Cadena, "Fecha Parto"), total("5", 7, TotalNumero, "Nacidos"),
         total("5", 8, TotalNumero, "Momias"), total("5", 9, TotalNumero, "Mortinatos"), total("5", 10, TotalNumero, "Nac. vivos"),
         total("5", 11, TotalNumero, "Peso Nacer"), total("5", 12, TotalNumero, "Atetes"), total("5", 13, TotalNumero, "Muertos"),
         total("5", 14, TotalNumero, "Destetos Esp.")},
    };
    escribir(p);
}

} // namespace reproduccion
