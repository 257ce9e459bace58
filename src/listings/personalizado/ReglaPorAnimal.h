// Rules whose cell depends only on the row's animal (its category at the projection date, its
// breeds, ...). Row by row, such a rule asks the farm file a few questions per row, which on a
// listing of every animal of a big farm is most of the pass. Here the animals of the rows still
// "Calculado" are worked out together, once per distinct animal, by a few statements over the
// whole set, and their cells are written back with one statement. The set calculation gives
// exactly what the row calculation gives; an animal it is not sure of (a case the row road
// reports to the central handler, a record it cannot tell apart) is left out of its answer and
// takes the row road, as does a row whose `Animal` is no number, with the row road's handling.
#pragma once

#include "listings/personalizado/ReglaPorFila.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// The cell of each animal it is sure of, for the distinct animals given; raising anything hands
// the whole column to the row road.
using CalculoPorAnimales = std::function<QHash<int32_t, QString>(PasadaCalculo& pasada, const std::vector<int32_t>& animales)>;

namespace ReglasCalculo {

// The rule of a per-animal column: `lote` for the animals it answers, `calculo` (the same cell
// worked out row by row) for every row left.
ReglaColumna porAnimal(CalculoPorAnimales lote, CalculoCelda calculo);

// The temporary one-column table of animal ids that the set calculations join with, filled
// afresh with the given ids.
inline const QString AnimalesDelCalculo = QStringLiteral("temp.AnimalesDelCalculo");
void cargarAnimales(db::Conexion& conexion, const std::vector<int32_t>& animales);

} // namespace ReglasCalculo
