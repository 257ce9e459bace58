// Deletion records for the synchronisation: a synchronised row (or a set of rows) is deleted
// only after its record in `RegistroEliminado` is written, so that the next synchronisation tells
// the service which rows disappeared. Also the registration row of a table that the schema
// upgrader adds to an older farm file.
#pragma once

#include "platform/db/Conexion.h"

#include <QString>
#include <memory>

class IDataBase;
namespace db { class BaseDatosDAO; }

namespace basFunciones {

// One record for one row, by the table's synchronisation number and the row's GUID, through a
// new data-access object of the connection type. The GUID is stored (and handed back) in the
// braced form. Failures are dropped silently: the caller goes on with its deletion.
void RegistrarEliminado(int numeroTabla, QString& guid, int tipoConexion);

// One record for every row of the numbered table that meets the condition (SQL text fixed by the
// calling code, without WHERE, its values bound from `parametros`), in one statement through the
// caller's own data-access object, right before the caller deletes those rows. The GUID column
// is copied as stored. Failures are dropped silently.
void RegistrarEliminadosPorCondicion(int numeroTabla, const QString& columnaGuid, const QString& condicion,
                                     IDataBase& bd, const db::Parametros& parametros = {});

// One record for one row through a DAO database; without one, the open farm file's, which is
// then handed back. The GUID is stored in the braced form. Failures are dropped silently.
void RegistrarEliminadoDAO(int numeroTabla, QString& guid, std::shared_ptr<db::BaseDatosDAO>* base = nullptr);

// Registers a table added to the farm file for the synchronisation: it counts as never sent
// and nothing downloaded. False only when the write failed and the handler answered leave.
bool GenerarArchivoLog(const QString& nombreTabla);

} // namespace basFunciones
