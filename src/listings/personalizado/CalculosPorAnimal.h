// The per-animal columns worked out for a whole set of animals with a few statements: the same
// texts the animal records give one animal at a time (its category name at the projection date;
// the breed composition of the animal, its sire or its dam). An animal whose record the row road
// would report to the central handler is left out of the answer.
#pragma once

#include "listings/personalizado/ReglasCalculo.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

namespace CalculosPorAnimal {

QHash<int32_t, QString> categorias(PasadaCalculo& pasada, const std::vector<int32_t>& animales);

enum class DeQuien { Animal, Padre, Madre };
QHash<int32_t, QString> razas(PasadaCalculo& pasada, const std::vector<int32_t>& animales, DeQuien deQuien);

} // namespace CalculosPorAnimal
