// Pictures kept in a binary column of a row (as a BMP file's bytes), temporary files, and where
// an animal's photo lies in the program folder's "Fotos". The page that shows the photo is in
// common/paginas/PaginaFoto.h, with the other code that needs the page viewer.
#pragma once

#include <QString>

class QLabel;

namespace db {
class Recordset;
}

namespace basFunciones {

// A new, empty, uniquely named file in the user's temporary folder: the first three characters
// of the prefix, a hexadecimal number and ".tmp". "" when none can be made.
QString ObtenerArchivoTemporal(const QString& prefijo);

// Shows the picture of the row's column in the label. False, with the label unchanged, when
// the column is null or does not hold a picture.
bool CargarImagenDeCampo(QLabel& ctl, db::Recordset& rs, const QString& campo);
// Stores the label's picture into the row's column as a BMP file's bytes and writes the row.
// False when the label has no picture or the row cannot be written (the edit is then undone).
bool GuardarImagenEnCampo(const QLabel& ctl, db::Recordset& rs, const QString& campo);

// The photo file of an animal: program folder, "Fotos", farm part, "__", animal part, ".jpg".
QString RutaArchivoFoto(const QString& nombre);

} // namespace basFunciones
