// The open farm file's connection for the listing and criteria code; 91 (object not set) when
// no farm file is open.
#pragma once

namespace db {
class Conexion;
}

namespace ConexionListados {

db::Conexion& finca();

} // namespace ConexionListados
