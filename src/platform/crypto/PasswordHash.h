// The protected form of every password defined in the system (program users, the economy and
// accounting screen passwords): a salted one-way hash (Argon2id, libsodium) kept with its salt
// and cost in one text value that starts with "$argon2id$". A stored value in any other layout
// is a password that an earlier writer kept in clear: it verifies by exact comparison and the
// caller then stores the protected form in its place.
#pragma once

#include <QString>

namespace crypto {

class PasswordHash {
public:
    struct Verificacion {
        bool aceptada = false;
        // Accepted against a clear value (or an outdated cost): store `proteger` of the typed
        // password in its place.
        bool actualizar = false;
    };

    // A new protected form (a new salt each time). Raises 7 when memory runs out.
    static QString proteger(const QString& clave);
    // Compares a typed password, exactly as typed, with a stored value; an empty stored value
    // verifies nothing.
    static Verificacion verificar(const QString& clave, const QString& almacenado);
    // True when the value is in the protected layout.
    static bool esProtegido(const QString& almacenado);
};

} // namespace crypto
