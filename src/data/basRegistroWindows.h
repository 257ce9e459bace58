// Writing the workstation's per-user program state: the section "Registro" of the
// per-application settings store, and the credentials of the last external login. The
// external login's password is stored only encrypted for the current user.
#pragma once

#include <QString>

namespace basRegistroWindows {

// The store's section of the program's own keys.
inline const char* const SeccionRegistro = "Registro";

// Stores a text under a key of the section "Registro", replacing an earlier value. A failure
// of the store reaches the caller. "PasswordExterno" is stored protected like its writer below.
void GuardarValorRegistro(const QString& clave, const QString& valor);
// Stores the user name under "UsuarioExterno" and the password, protected, under
// "PasswordExterno".
void GuardarCredencialesExternas(const QString& usuario, const QString& password);

} // namespace basRegistroWindows
