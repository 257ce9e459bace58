// The program-wide connections of the open farm file for procedures that run their statements
// on them directly; with no farm file open they raise 91 (object not set), which reaches the
// procedure's trap like any other failure.
#pragma once

#include "platform/db/BaseDatosDAO.h"

namespace ConexionesAbiertas {

db::BaseDatosDAO& dao();
db::ConexionADO& ado();

} // namespace ConexionesAbiertas
