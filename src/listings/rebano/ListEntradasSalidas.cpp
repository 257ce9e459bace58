// The pages of entries into and exits from the farm in the listing period; their heads show the
// period.
#include "listings/rebano/ListadoDescriptores.h"
#include "listings/rebano/ListadosMovimientos.h"

namespace rebano {

void ListEntradas(const QString& titulo)
{
    escribirPorDescriptores(QStringLiteral("ListEntradas"), titulo,
                            descriptores({{"Id Animal", 16, 1, 0, false},
                                          {"Fecha", 8, 1, 0, false},
                                          {"Madre", 8, 1, 0, false},
                                          {"Padre", 8, 1, 0, false},
                                          {"Edad Entrada", 8, 1, 0, true},
                                          {"Sexo", 6, 1, 0, false},
                                          {"Raza", 8, 1, 0, false},
                                          {"Categ.Fin.Int.", 8, 1, 0, false},
                                          {"Peso", 6, 1, 0, true},
                                          {"Valor", 8, 1, 0, true},
                                          {"Motivo", 8, 1, 0, false},
                                          {"Origen", 8, 1, 0, false}}),
                            true);
}

void ListEntradasLote(const QString& titulo)
{
    escribirPorDescriptores(QStringLiteral("ListEntradasLote"), titulo,
                            descriptores({{"Id Lote", 20, 1, 0, false},
                                          {"Fecha", 10, 1, 0, false},
                                          {"Edad Entrada", 10, 1, 0, true},
                                          {"Peso Entrada", 10, 1, 0, true},
                                          {"Cantidad Animales", 10, 1, 0, true},
                                          {"Motivo Entrada", 10, 1, 0, false},
                                          {"Guía Mov.", 10, 1, 0, false},
                                          {"Lote Orig.", 10, 1, 0, false},
                                          {"Origen", 10, 1, 0, false}}),
                            true);
}

void ListSalidas(const QString& titulo)
{
    escribirPorDescriptores(QStringLiteral("ListSalidas"), titulo,
                            descriptores({{"Id Animal", 12, 2, 0, false},
                                          {"Fecha", 7, 2, 0, false},
                                          {"Madre", 7, 2, 0, false},
                                          {"Padre", 7, 2, 0, false},
                                          {"Edad", 5, 2, 0, true},
                                          {"Sexo", 5, 2, 0, false},
                                          {"Raza", 7, 2, 0, false},
                                          {"Categoría", 7, 2, 0, false},
                                          {"Pesaje", 7, 0, 4, false},
                                          {"Fecha Ult_Pesaje", 5, 0, 0, false},
                                          {"Ult_Peso", 5, 0, 0, true},
                                          {"Gan_Diar", 5, 0, 0, true},
                                          {"Gan_Acum", 5, 0, 0, true},
                                          {"Valor", 7, 2, 0, true},
                                          {"Motivo", 8, 2, 0, false},
                                          {"Destino", 8, 2, 0, false}}),
                            true);
}

void ListSalidasLote(const QString& titulo)
{
    escribirPorDescriptores(QStringLiteral("ListSalidasLote"), titulo,
                            descriptores({{"Id Lote", 12, 1, 0, false},
                                          {"Fecha", 8, 1, 0, false},
                                          {"Edad", 5, 1, 0, true},
                                          {"Peso", 5, 1, 0, true},
                                          {"Cantidad Animales", 5, 1, 0, true},
                                          {"Motivo", 9, 1, 0, false},
                                          {"Guía Mov.", 9, 1, 0, false},
                                          {"Factura", 9, 1, 0, false},
                                          {"Valor", 9, 1, 0, false},
                                          {"Destino", 10, 1, 0, false},
                                          {"Lote Destino", 10, 1, 0, false},
                                          {"Causa Muerte", 9, 1, 0, true}}),
                            true);
}

} // namespace rebano
