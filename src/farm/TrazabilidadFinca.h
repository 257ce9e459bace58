// The traceability of the present animals brought up to date with the farm record before a
// transfer of animals to another farm file: every present animal gets an open traceability row
// (entered at its latest entry) when it has none, and every open row of a present animal takes
// the farm's current name, file name, department, municipality and vereda.
#pragma once

#include <QString>

namespace TrazabilidadFinca {

// The farm value of a key of the farm record: Null when the row is missing, its value is
// Null, or it holds only blanks; otherwise the value as stored, blanks included.
QString valorFinca(const QString& control, bool& vacio);

// Both steps as one action: inserts, then updates. `nombreArchivo` is the open farm file's
// name without its folder.
void actualizar(const QString& nombreArchivo);

} // namespace TrazabilidadFinca
