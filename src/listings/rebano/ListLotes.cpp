// The lot pages that the lot card and the weighing listing open: a lot's groups of all time, and
// the weighings of lots in the listing period with their gains.
#include "listings/rebano/ListadoDescriptores.h"
#include "listings/rebano/ListadosMovimientos.h"

namespace rebano {

void ListGruposLote(const QString& titulo)
{
    escribirPorDescriptores(QStringLiteral("ListGruposLote"), titulo,
                            descriptores({{"Id Lote", 25, 1, 0, false},
                                          {"Grupo", 25, 1, 0, false},
                                          {"Fecha entrada", 25, 1, 0, true},
                                          {"Fecha salida", 25, 1, 0, false}}),
                            false);
}

void ListPesajesPeriodo(const QString& titulo)
{
    escribirPorDescriptores(QStringLiteral("ListPesajesPeriodo"), titulo,
                            descriptores({{"Id Animal", 20, 2, 0, false},
                                          {"Pesajes", 80, 0, 4, false},
                                          {"Fecha", 20, 0, 0, false},
                                          {"Peso", 20, 0, 0, true},
                                          {"Gan. diaria", 20, 0, 0, true},
                                          {"Gan. acum.", 20, 0, 0, true}}),
                            false);
}

} // namespace rebano
