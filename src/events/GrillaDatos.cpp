#include "events/GrillaDatos.h"

namespace GrillaDatos {

namespace {
Abridor& abridor()
{
    static Abridor a;
    return a;
}
} // namespace

void registrarAbridor(Abridor a)
{
    abridor() = std::move(a);
}

grid::DataGrid* abrir(const QString& comando)
{
    return abridor() ? abridor()(comando) : nullptr;
}

} // namespace GrillaDatos
