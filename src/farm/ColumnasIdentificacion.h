// The identification types are columns of `Identificacion` named exactly as typed: a new type
// adds a text column of 50 characters, a renamed type renames its column keeping every value
// (by rebuilding the table, which the farm file's engine needs for a rename). A typed name is
// checked first: it must be able to be a column. Names reach the statements only as quoted
// identifiers, never as text of the statement.
#pragma once

#include <QString>
#include <QStringList>

namespace ColumnasIdentificacion {

// The columns of `Identificacion` in table order.
QStringList columnas();

// Why a name cannot be the column of a type: empty when it can. `anterior` is the type's name
// before a rename (empty for a new type): the column may keep its own name in another letter
// case. Refused: an empty name, control characters, more than 64 characters, a fixed column of
// the table, or the name of another column (letter case ignored).
QString motivoNoValido(const QString& nombre, const QString& anterior = QString());

// Adds the text column of a new type. Raises the engine's error when the column exists.
void agregar(const QString& nombre);
// Renames a type's column, with its values, indexes included, as one action.
void renombrar(const QString& anterior, const QString& nuevo);

// Applies the chosen main and alternate types to the whole herd, as one action: every animal
// gets an identification row; the outgoing main type's column keeps the names the animals bore;
// the two choices are stored in the parameters "TipoIdentificacion" and "IdentificacionAlterna"
// (a missing row is made); an empty value of the new main type becomes "$$_" and the row's
// `Nombre`; each animal's `Nombre` and `NombreAlterno` take the values of the two columns.
void aplicarTipos(int idPrincipal, const QString& principal, int idAlterno, const QString& alterno);

} // namespace ColumnasIdentificacion
