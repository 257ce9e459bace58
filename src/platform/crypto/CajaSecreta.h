// The sealed text both kinds of protected secret use: a prefix naming the form, then Base64 of
// a random nonce followed by the text encrypted and authenticated with a 32-byte key.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace crypto {

QString sellar(const QString& texto, const QByteArray& clave, const QString& prefijo);
// The clear text; none when the text is too short for the form or the key does not open it.
std::optional<QString> abrir(const QString& sellado, const QByteArray& clave, const QString& prefijo);

} // namespace crypto
