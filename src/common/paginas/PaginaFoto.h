// The photo page `Foto.htm` that shows an animal's photo from the program folder's "Fotos" in
// the shared report window.
#pragma once

#include <QString>

namespace basFunciones {

// Writes `Foto.htm` for the animal (its photo, or a notice that there is none) and shows it in
// the shared report window, 7000 x 3500 twips, captioned "Foto Animal: " and the name.
void GenerarPaginaFoto(const QString& nombre);

} // namespace basFunciones
