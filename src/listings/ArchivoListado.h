// The listing page file that the page writers write, one at a time: opening it closes the page an
// earlier writer may have left open. Lines are written in the pages' 8-bit code page with CR LF.
#pragma once

#include <QString>

namespace ArchivoListado {

// Opens (and empties) the page file of that name in the program folder. Raises 75 when it
// cannot be written.
void abrir(const QString& nombre = QStringLiteral("Informe.htm"));
// One line; raises 52 when no page file is open.
void escribir(const QString& linea);
void cerrar();
// The path of the page file last opened.
QString ruta();

} // namespace ArchivoListado
