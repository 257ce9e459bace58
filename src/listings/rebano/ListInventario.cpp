// The inventory pages: one row per animal (per lot on a farm worked by lots) with its last
// weighing under a two-row "Pesaje" heading.
#include "listings/rebano/ListadoDescriptores.h"
#include "listings/rebano/ListadosMovimientos.h"

namespace rebano {

void ListInventario(const QString& titulo)
{
    escribirPorDescriptores(QStringLiteral("ListInventario"), titulo,
                            descriptores({{"Id Animal", 12, 2, 0, false},
                                          {"Madre", 8, 2, 0, false},
                                          {"Padre", 8, 2, 0, false},
                                          {"Raza(%)", 10, 2, 0, false},
                                          {"Edad", 5, 2, 0, true},
                                          {"Sexo", 5, 2, 0, false},
                                          {"Color", 8, 2, 0, false},
                                          {"Pesaje", 14, 0, 2, false},
                                          {"Fecha", 9, 0, 0, false},
                                          {"kg.", 5, 0, 0, true},
                                          {"Categoría", 15, 2, 0, false},
                                          {"Localización", 15, 2, 0, false}}),
                            false);
}

void ListInventarioLote(const QString& titulo)
{
    escribirPorDescriptores(QStringLiteral("ListInventarioLote"), titulo,
                            descriptores({{"Id Lote", 20, 2, 0, false},
                                          {"Raza(%)", 15, 2, 0, false},
                                          {"Edad", 5, 2, 0, true},
                                          {"Color", 10, 2, 0, false},
                                          {"Pesaje", 16, 0, 2, false},
                                          {"Fecha", 10, 0, 0, false},
                                          {"kg.", 6, 0, 0, true},
                                          {"Categoría", 15, 2, 0, false},
                                          {"Localización", 19, 2, 0, false}}),
                            false);
}

} // namespace rebano
