#include "common/TextoNumerico.h"

#include <QString>
#include <cmath>

namespace TextoNumerico {

bool esNumerico(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok && std::isfinite(d);
}

} // namespace TextoNumerico
