#include "data/VersionPrograma.h"

#include "NumeroConstruccionGenerado.h"

namespace VersionPrograma {

int NumeroConstruccion()
{
    return HATORIS_NUMERO_CONSTRUCCION;
}

QString TextoConstruccion()
{
    return QString::number(NumeroConstruccion());
}

} // namespace VersionPrograma
