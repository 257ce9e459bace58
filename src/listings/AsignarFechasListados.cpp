#include "listings/AsignarFechasListados.h"

#include "listings/CFechasListados.h"

namespace basFunciones {

void AsignarFechasListados(const QDateTime& proyeccion, const QDateTime& inicial, const QDateTime& final)
{
    CFechasListados::Instancia().Init(inicial, final, proyeccion);
}

} // namespace basFunciones
