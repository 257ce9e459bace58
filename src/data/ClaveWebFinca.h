// The farm's web passwords (`txtPassword`, `txtPwdTecnico` of `DatosFinca`) are kept in a
// protected form, so that a farm file that travels does not carry them readable. Every reader
// goes through here to get the password that the web services expect.
#pragma once

#include <QString>

namespace ClaveWebFinca {

// The clear password from the stored value. A value in the clear, as older farm files hold it,
// is the password itself.
QString recuperar(const QString& guardado);

} // namespace ClaveWebFinca
