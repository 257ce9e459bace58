#include "listings/rebano/PruebaMastitis.h"

#include "listings/personalizado/LecturasTexto.h"
#include "platform/core/ErrorEjecucion.h"

namespace PruebaMastitis {

long long total(const QStringList& cuartos)
{
    long long suma = 0;
    for (const QString& cuarto : cuartos) {
        const QString t = cuarto.trimmed();
        if (t == QLatin1String("-"))
            continue;
        const auto n = LecturasTexto::numeroCompleto(t);
        if (!n)
            throw ErrorEjecucion(NumError::TiposNoCoinciden, QStringLiteral("No coinciden los tipos"));
        suma += static_cast<long long>(LecturasTexto::redondearPar(*n));
    }
    return suma;
}

} // namespace PruebaMastitis
