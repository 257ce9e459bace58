// Per-user protection of a secret that the program must read back (the external login's
// password in the per-application settings): encrypted with a random key that belongs to the
// user of this workstation, kept in a file that only the user can read (mode 0600) in the
// user's data folder. The protected text is "sbx1:" followed by Base64 of nonce and cipher.
// A value protected by another user or on another workstation reads as empty text; a value
// that an earlier writer kept in clear is returned as it is.
#pragma once

#include <QString>

namespace crypto {

class UserSecret {
public:
    // Protects a text, creating the user's key on first use. Raises 75 when the key cannot be
    // kept.
    static QString proteger(const QString& texto);
    // The clear text of a protected value; empty when it cannot be opened with this user's key.
    static QString recuperar(const QString& almacenado);
    static bool esProtegido(const QString& almacenado);
    // The user's key file.
    static QString rutaClave();
};

} // namespace crypto
