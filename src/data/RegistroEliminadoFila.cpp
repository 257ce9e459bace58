#include "data/RegistroEliminadoFila.h"

#include "data/Guid.h"
#include "data/IDataBase.h"
#include "data/basFactories.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

namespace basFunciones {

void RegistrarEliminadoEnTabla(const QString& nombreTabla, QString& guid, int tipoConexion,
                               std::shared_ptr<db::Conexion> conexion)
{
    guid = NormalizarGuid(guid);
    try {
        auto bd = basFactories::ObtenerBaseDatos(tipoConexion, conexion ? &conexion : nullptr);
        bd->Execute(QStringLiteral("INSERT INTO RegistroEliminado(NombreTabla, FechaModificacion, GuidRegistro) "
                                   "VALUES(?, ?, ?)"),
                    {nombreTabla, Fecha::ahora(), guid});
    } catch (const ErrorEjecucion&) {
        // A record that cannot be written must not stop the deletion it goes with.
    }
}

} // namespace basFunciones
