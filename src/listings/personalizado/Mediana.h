// The median of numbers already in ascending order: the middle value of an odd count, the mean
// of the two middle values of an even count, 0 for none.
#pragma once

#include <vector>

namespace Mediana {

double deOrdenados(const std::vector<double>& valores);

} // namespace Mediana
