// The conversion of a work-table text to a number inside a statement, as the aggregate queries of
// report cells need it: `cdbl(x)` gives the number that a text reads as whole (the work tables'
// "." decimals and "," thousands), passes numbers and Null through, and makes the statement
// fail with a type mismatch (13) for a text that is no number.
#pragma once

namespace db {
class Conexion;
}

namespace FuncionCdbl {

// Makes `cdbl` known to the connection (again, harmlessly, when it already is).
void registrar(db::Conexion& conexion);

} // namespace FuncionCdbl
