// The rows of a printed listing page: the farm parameter "FilasPorListado", a 16-bit whole
// number kept as text, which the listing writers read (54 when it is missing).
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace FilasListado {

// The stored value of the first row; none when there is no row or it holds no value.
std::optional<QString> leer();
// A typed text as the whole number it stands for, a half going to the even number: 13 when it
// is no number (an empty text included), 6 outside -32768 to 32767.
int16_t entero(const QString& texto);
// Stores the number in the first row, or adds a row with it; without a number an existing row
// keeps its value and a new one is added without value. The stamp is left as it is.
void guardar(std::optional<int16_t> filas);

} // namespace FilasListado
