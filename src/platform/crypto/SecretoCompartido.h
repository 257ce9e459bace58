// Protection of a secret that several installations must read back with one key they share (a
// secret that travels inside a farm file from one workstation to another): encrypted with a key
// derived from a key text that the installation settings hold, never the program. The protected
// text is "wbx1:" followed by Base64 of nonce and cipher. A value kept in clear by an earlier
// writer is returned as it is; one that this key cannot open reads as empty text.
#pragma once

#include <QString>

namespace crypto {

class SecretoCompartido {
public:
    // Protects a text with the key text; an empty key text raises 5 (nothing to protect with).
    static QString proteger(const QString& texto, const QString& claveTexto);
    // The clear text of a protected value; empty when the key text is empty or does not open it.
    static QString recuperar(const QString& almacenado, const QString& claveTexto);
    static bool esProtegido(const QString& almacenado);
};

} // namespace crypto
