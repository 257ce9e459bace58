// The pages of moves between installations: the incoming side with how long the animal or lot
// then stayed, the outgoing side with how long it had been there. Every heading spans two rows
// though the page has one header row, as the other inventory pages lay theirs out.
#include "listings/rebano/ListadoDescriptores.h"
#include "listings/rebano/ListadosMovimientos.h"

namespace rebano {

void ListTransEntrantes(const QString& titulo)
{
    escribirPorDescriptores(QStringLiteral("ListTransEntrantes"), titulo,
                            descriptores({{"Id Animal", 12, 2, 0, false},
                                          {"Madre", 10, 2, 0, false},
                                          {"Padre", 10, 2, 0, false},
                                          {"Raza(%)", 10, 2, 0, false},
                                          {"Nacimiento", 5, 2, 0, false},
                                          {"Edad", 5, 2, 0, true},
                                          {"Categoría", 8, 2, 0, false},
                                          {"Edad Traslado", 5, 2, 0, true},
                                          {"Instalación Origen", 10, 2, 0, false},
                                          {"Instalación Destino", 10, 2, 0, false},
                                          {"Fecha Traslado", 5, 2, 0, false},
                                          {"Presente Hasta", 5, 2, 0, false},
                                          {"Días Presente", 5, 2, 0, true}}),
                            false);
}

void ListTransEntrantesLote(const QString& titulo)
{
    escribirPorDescriptores(QStringLiteral("ListTransEntrantesLote"), titulo,
                            descriptores({{"Id Lote", 12, 2, 0, false},
                                          {"Raza(%)", 10, 2, 0, false},
                                          {"Fecha inicio", 5, 2, 0, false},
                                          {"Edad", 5, 2, 0, true},
                                          {"Categoría", 10, 2, 0, false},
                                          {"Edad Entrada", 5, 2, 0, true},
                                          {"Instalación Origen", 15, 2, 0, false},
                                          {"Instalación Destino", 15, 2, 0, false},
                                          {"Fecha Traslado", 8, 2, 0, false},
                                          {"Presente Hasta", 8, 2, 0, false},
                                          {"Días Presente", 7, 2, 0, true}}),
                            false);
}

void ListTransSalientes(const QString& titulo)
{
    escribirPorDescriptores(QStringLiteral("ListTransSalientes"), titulo,
                            descriptores({{"Id Animal", 12, 2, 0, false},
                                          {"Madre", 8, 2, 0, false},
                                          {"Padre", 8, 2, 0, false},
                                          {"Raza(%)", 8, 2, 0, false},
                                          {"Nacimiento", 5, 2, 0, false},
                                          {"Edad", 5, 2, 0, true},
                                          {"Categoría", 10, 2, 0, false},
                                          {"Edad Traslado", 5, 2, 0, true},
                                          {"Instalación Origen", 8, 2, 0, false},
                                          {"Instalación Destino", 8, 2, 0, false},
                                          {"Presente Desde", 7, 2, 0, true},
                                          {"Fecha Traslado", 8, 2, 0, false},
                                          {"Días Presente", 8, 2, 0, true}}),
                            false);
}

void ListTransSalientesLote(const QString& titulo)
{
    escribirPorDescriptores(QStringLiteral("ListTransSalientesLote"), titulo,
                            descriptores({{"Id Lote", 12, 2, 0, false},
                                          {"Raza(%)", 10, 2, 0, false},
                                          {"Fecha inicio", 7, 2, 0, false},
                                          {"Edad", 7, 2, 0, true},
                                          {"Categoría", 10, 2, 0, false},
                                          {"Edad Traslado", 7, 2, 0, true},
                                          {"Instalación Origen", 10, 2, 0, false},
                                          {"Instalación Destino", 10, 2, 0, false},
                                          {"Presente Desde", 10, 2, 0, false},
                                          {"Fecha Traslado", 10, 2, 0, false},
                                          {"Días Presente", 10, 2, 0, true}}),
                            false);
}

} // namespace rebano
