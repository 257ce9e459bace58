#include "listings/GuardarPeriodo.h"

#include "listings/CFechasListados.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

namespace GuardarPeriodo {

void guardar(const QDate& inicial, const QDate& final, const QDate& proyeccion)
{
    try {
        CFechasListados::Instancia().Init(Fecha::crear(inicial), Fecha::crear(final), Fecha::crear(proyeccion));
    } catch (const ErrorEjecucion&) {
        // The dialogs do not report it: the row keeps the period stored before.
    }
}

} // namespace GuardarPeriodo
