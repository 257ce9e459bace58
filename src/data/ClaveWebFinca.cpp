#include "data/ClaveWebFinca.h"

namespace ClaveWebFinca {

QString recuperar(const QString& guardado)
{
    // Only clear values exist until the farm window stores the protected form; that form and
    // its installation key arrive with the crypto layer, and its recovery belongs here.
    return guardado;
}

} // namespace ClaveWebFinca
