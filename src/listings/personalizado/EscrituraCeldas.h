// Cells of one column of a work table written together with one statement instead of one
// statement per row: the rows by rowid and their new values go into a temporary table first.
#pragma once

#include "platform/core/Variant.h"

#include <QString>
#include <vector>

namespace db {
class Conexion;
}

namespace EscrituraCeldas {

// `pares` holds, one after the other, each row's rowid and the value of its cell. `tabla` and
// `columna` are names as they stand (they are quoted here).
void escribir(db::Conexion& conexion, const QString& tabla, const QString& columna, const std::vector<Variant>& pares);

// Inserts rows of `ancho` values each into a table, a block of rows per statement.
void insertarEnBloques(db::Conexion& conexion, const QString& tabla, const std::vector<Variant>& valores, size_t ancho);

// An empty temporary table of the connection, of a name and column list fixed in the code.
void crearTemporal(db::Conexion& conexion, const QString& nombre, const QString& columnas);

} // namespace EscrituraCeldas
