// The total of a mastitis test: the sum of its four quarters' scores.
#pragma once

#include <QStringList>

namespace PruebaMastitis {

// A quarter's score "-" (not taken) counts 0, any other text is read as a number rounded to the
// whole number, halves to the even one. A text that is no number raises the type mismatch (13).
long long total(const QStringList& cuartos);

} // namespace PruebaMastitis
