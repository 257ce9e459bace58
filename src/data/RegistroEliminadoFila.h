// The single-row deletion record, once the table's name is known: the core that the shared
// deletion-record procedures and the generic lists of this layer both use. A synchronised row is
// deleted only after its record is written, so the synchronisation can tell the service.
#pragma once

#include <QString>
#include <memory>

namespace db { class Conexion; }

namespace basFunciones {

// Writes one `RegistroEliminado` row (table name, now, GUID) through a new data-access object of
// the connection type, over the given connection or else the open farm file's. The GUID is
// brought to the braced form first and handed back so. Failures are dropped: the caller's
// deletion goes on.
void RegistrarEliminadoEnTabla(const QString& nombreTabla, QString& guid, int tipoConexion,
                               std::shared_ptr<db::Conexion> conexion = nullptr);

} // namespace basFunciones
