// The factories that decide which class serves a role: the data-access object by connection
// type, and the lot or animal variants by the installation's farm mode.
#pragma once

#include "data/IDataBase.h"

namespace basFactories {

// Connection type 0 gives the ADO implementation, any other value the DAO one. Without a
// connection the program-wide one of that side is used and handed back through `conexion`.
std::unique_ptr<IDataBase> ObtenerBaseDatos(int tipoConexion, std::shared_ptr<db::Conexion>* conexion = nullptr);

} // namespace basFactories
