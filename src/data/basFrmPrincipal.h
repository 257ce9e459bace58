// Reading the program's own keys of the section "Registro" of the per-application settings.
#pragma once

#include <QString>

namespace basFrmPrincipal {

// The stored text, empty when the key is missing. For "PasswordExterno" the clear password:
// empty when it was protected by another user or on another workstation, the value as it is
// when an earlier writer kept it in clear. A failure of the store reaches the caller.
QString LeerValorRegistro(const QString& clave);

} // namespace basFrmPrincipal
