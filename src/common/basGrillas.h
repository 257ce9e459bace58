// Grid helpers: fixed two-value lists for drop-down columns (sex, basis of the farrowing
// estimate, adult or litter, yes or no), the rows of a recordset copied into the array behind an
// unbound grid, and one column of the row with a given id of any table.
#pragma once

#include <QString>
#include <memory>

namespace db {
class Recordset;
}
namespace grid {
class DataGrid;
class XArrayDB;
} // namespace grid

namespace basFunciones {

// Appends the list `tipo` ("Sexo", "EstimarPor", "AdultoCamada") to the value items of a column,
// with translation on and a sorted drop-down. "Sexo" also shows the list's button in every row.
void CargarComboFijoGrilla(grid::DataGrid& grid, const QString& tipo, int columna);
// Replaces a column's value items by (true, textoSi) and (false, textoNo).
void CargarComboSiNo(int columna, const QString& textoSi, const QString& textoNo, grid::DataGrid& grid);
// The recordset's rows from its current one to its end, in an array of its record count by its
// field count; the recordset is left at its end. Null when the handler answered leave.
std::shared_ptr<grid::XArrayDB> ObtenerXArrayDeRecordset(db::Recordset& rs);
// The column `campo` of the row whose `campoId` equals the id, as text; empty when no row has
// it. Table and column names are identifiers of the calling code. Failures reach the caller (a
// Null value too).
QString ObtenerCampoPorID(const QString& tabla, const QString& campoId, const QString& campo, int id, int tipoConexion);

} // namespace basFunciones
