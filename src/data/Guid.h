// GUID texts of synchronised rows: new random GUIDs, and the braced form that the rows and the
// deletion records keep. Kept in the data layer because the deletion-record writer below the
// shared helpers needs it.
#pragma once

#include <QString>

namespace basFunciones {

// A new random (version 4) GUID: 36 characters, or 38 with braces; upper case unless asked.
QString GenerarGuid(bool minusculas = false, bool conLlaves = true);
// Turns the wrapped form "{guid {...}}" that the database layers may return into the braced
// form; every other text comes back unchanged.
QString NormalizarGuid(const QString& texto);

} // namespace basFunciones
