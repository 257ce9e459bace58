// The report header parameters of the farm: which of the title and the image the pages show
// ("verEncabezados": "0" neither, "1" title, "2" image, "3" both) and the image's path
// ("Imagen"); each is replaced whole (deletion record, delete, insert) as one action.
#pragma once

#include <QString>

namespace EncabezadoInformes {

QString valor(bool titulo, bool imagen);
// The two flags of a stored value; false when the value is none of the four.
bool leer(const QString& valor, bool& titulo, bool& imagen);
// Replaces the parameter's row(s) with one row holding the value.
void reemplazar(const QString& nombre, const QString& valor);
// The path of the report image: the installed default relative to the program folder, any
// other value as it stands.
QString rutaImagen(const QString& valor);
// The same, for a picture that must be there: a missing folder raises 76 (path not found), a
// missing file in an existing folder 53 (file not found).
QString imagenExistente(const QString& valor);

} // namespace EncabezadoInformes
