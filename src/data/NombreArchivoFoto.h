// The file-name stem of an animal's picture, made from the animal's label as lists show it.
#pragma once

#include <QString>

namespace basDatos {

// Drops the brackets of an absent animal's label ("[name]  NP": the first character, and the
// last when it is "]"), then turns every character that a file name cannot hold, and the
// underscore, into "_". No extension is added.
QString NombreArchivoFoto(const QString& etiqueta);

} // namespace basDatos
