// One row of the farm parameters (`ParametrosVarios`) read and written as the parameters
// window does it: straight on the farm file, by name. (The shared holder of the parameters,
// `CParametrosVarios`, keeps what it loaded until it is loaded again.)
#pragma once

#include "platform/core/Variant.h"

#include <QString>
#include <optional>

namespace ParametroFinca {

// The row's value (Null when the row holds none); none when there is no such row.
std::optional<Variant> leer(const QString& nombre);
// The value as text: empty when the row is missing or holds Null.
QString texto(const QString& nombre);
// Inserts a row with the value (Null: a row without value); stamps and GUID take the defaults.
void insertar(const QString& nombre, const Variant& valor);
// Sets `Valor` and `Modificado` (now) of the existing row; false when there is none.
bool actualizar(const QString& nombre, const Variant& valor);
// Updates the row, or inserts it when it is missing.
void guardar(const QString& nombre, const Variant& valor);

} // namespace ParametroFinca
