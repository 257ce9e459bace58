// Base64 with the standard alphabet and "=" padding, without line breaks: HTTP Basic
// authorisation values, the farm's service tokens, text values and pictures exchanged with the
// synchronisation service. Texts are taken as 8-bit codes: one character is one byte.
#pragma once

#include <QByteArray>
#include <QString>

namespace basBase64Coder {

// The number of the decoding failures: the first of the range of the program's own errors.
constexpr int NumeroError = -2147221504;

// A character whose code is above 255 is encoded as "?".
QString CodificarTextoBase64(const QString& texto);
QString CodificarBytesBase64(const QByteArray& bytes);
// One character per decoded byte (codes 0 to 255); "" gives "". Bad input raises NumeroError.
QString DecodificarTextoBase64(const QString& texto);
QByteArray DecodificarBase64Bytes(const QString& texto);

} // namespace basBase64Coder
