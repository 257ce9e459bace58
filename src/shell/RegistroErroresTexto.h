// The error log of the open farm file (`RegistroErrores`) written out as a text file that the
// user can send in: Windows-1252, CR LF line ends, a title and a header line before the rows.
#pragma once

#include <QDateTime>
#include <QString>

class CTextFile;

namespace RegistroErroresTexto {

// The header line of the file.
inline constexpr const char* Encabezado =
    "COD.ERR    DESCRIPCION            OBJETO    PROCEDIMIENTO    PASO    IDANIMAL    FECHA-HORA";

// The title line for a farm name at a moment ("Registro de Errores de Hatoris abr 5 del 2024, Finca: ...").
QString titulo(const QString& nombreFinca, const QDateTime& ahora);

// Writes the log of the open farm file into a text file opened for writing; a log without rows
// writes nothing. Returns the number of rows written; a failed read raises.
int exportar(CTextFile& archivo, const QDateTime& ahora);

} // namespace RegistroErroresTexto
