// The open farm file's two sides as the installations code uses them; 91 (object not set) when
// no farm file is open, as a statement on a missing database fails.
#pragma once

namespace db {
class BaseDatosDAO;
class ConexionADO;
} // namespace db

namespace BaseFinca {

db::BaseDatosDAO& dao();
db::ConexionADO& ado();

} // namespace BaseFinca
