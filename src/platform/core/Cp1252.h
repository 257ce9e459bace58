// The 8-bit code page of the text files the program writes and reads (pages, logs, capture
// files): Windows-1252. Latin-1 differs from it in 0x80-0x9F, so it has its own table.
#pragma once

#include <QByteArray>
#include <QString>

namespace Cp1252 {

// Characters outside the code page become "?".
QByteArray codificar(const QString& texto);
QString decodificar(const QByteArray& bytes);

} // namespace Cp1252
