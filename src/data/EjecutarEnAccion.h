// A write that a user action cannot do without. The DAO side of the data access answers a
// refused statement with a silent false, which many callers rely on; inside an action such a
// false would let the action go on and be kept half-written, reported as done. Here a refusal
// on the DAO side is raised with the engine's own error, so that the step running it reports
// it and a leave undoes the action. On the ADO side the data access already reported the
// failure and asked; its answer stands (ignore gives false here, leave gave the action up).
#pragma once

#include "platform/db/Conexion.h"

class IDataBase;

namespace basDatos {

// True when the statement was done.
bool EjecutarEnAccion(IDataBase& base, const QString& sql, const db::Parametros& parametros = {});

} // namespace basDatos
