// The gate through which every operation that records a supplies-inventory movement asks for
// the internal login. The caller keeps one login object per window; the gate may replace it
// with the login window's object, and the caller keeps the replacement.
#pragma once

#include <memory>

class CLoginInterno;

namespace basLoginInterno {

// True when no login is required, when the caller's user has already logged in, or when the
// login window accepts the user now.
bool ValidarLoginInterno(std::shared_ptr<CLoginInterno>& login);

} // namespace basLoginInterno
