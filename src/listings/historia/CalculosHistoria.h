// The figures that the animal's history page works out itself.
#pragma once

#include "platform/core/Variant.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace historia {

// The interval text of each farrowing, in order: "0" for the first, then the days since the
// farrowing before it. A farrowing without a date gets "" and is handed to `sinFecha` with its
// position (from 0, never the first); the farrowing after it gets "" as well, having nothing to
// count from.
std::vector<QString> intervalosPartos(const std::vector<std::optional<QDate>>& fechas,
                                      const std::function<void(size_t)>& sinFecha);

// The litter's weight adjusted to 21 days, to two decimals: the birth weight plus 21 days of the
// daily gain to weaning, times the piglets weaned. 0 when a weight or the piglets weaned are
// missing, or the litter was weaned on its farrowing day.
double pesoAjustado21(const Variant& pesoNacer, const Variant& pesoDestete, int edadDestete, const Variant& destetados);

} // namespace historia
