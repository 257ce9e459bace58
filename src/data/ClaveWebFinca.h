// The farm's web passwords (`txtPassword`, `txtPwdTecnico` of `DatosFinca`) are kept in a
// protected form, so that a farm file that travels does not carry them readable. The key is an
// installation setting (section [Finca], "ClaveWeb"), the same on every workstation that shares
// farm files, so that any of them recovers the password; it is never shown or logged. Every
// reader goes through here to get the password that the web services expect.
#pragma once

#include <QString>

namespace ClaveWebFinca {

// True when the installation has the key with which passwords are protected.
bool disponible();
// The protected form of a clear password. Raises 5 when the installation has no key.
QString proteger(const QString& clara);
// The clear password from the stored value. A value in the clear, as older farm files hold it,
// is the password itself; a protected value that the installation's key cannot open (another
// key, or none) reads as empty text.
QString recuperar(const QString& guardado);
// True when the stored value is in the protected form.
bool protegida(const QString& guardado);

} // namespace ClaveWebFinca
