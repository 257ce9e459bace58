// The first milking of a female's lactation: the date of first control on her farrowings that
// have none yet, and a milk recording marked as the first one.
#pragma once

#include <QDate>
#include <cstdint>

namespace PrimerOrdeno {

// Both writes as one action (neither lands without the other); false when it was undone.
bool Grabar(int32_t idHembra, const QDate& fecha, double litros);

} // namespace PrimerOrdeno
