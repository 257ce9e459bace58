// What the work-table operations share: the names of the work tables (chosen by the program,
// never by a user), dropping one, and the column list of a table or view read without its rows.
#pragma once

#include <QString>
#include <vector>

namespace db {
class BaseDatosDAO;
}

// The object name under which the engine reports its failures.
inline const QString ObjetoPersonalizado = QStringLiteral("CPersonalizado");

namespace tablas {

inline const QString Personalizado = QStringLiteral("Personalizado");
inline const QString PersonalizadoTmp = QStringLiteral("PersonalizadoTmp");
inline const QString Totales = QStringLiteral("Totales");
inline const QString PersonalizadoFiltradoTmp = QStringLiteral("PersonalizadoFiltradoTmp");
inline const QString CategoriasPersonalizado = QStringLiteral("CategoriasPersonalizado");

// An identifier as SQL text, quoted (names of columns come from views, the field catalogue and
// chart series).
QString cita(const QString& nombre);

// The condition that a cell of the (quoted) column is empty: Null, or nothing but blanks.
QString condicionVacia(const QString& columna);

// DROP TABLE; a table that does not exist is no failure.
void eliminar(db::BaseDatosDAO& base, const QString& tabla);

struct Columna {
    QString nombre;
    int tipo;   // field-type number of the DAO interface
};

// The columns of a query, in order, with their kinds, without reading its rows. Raises the
// engine's error (3078 when a table or view of the query does not exist).
std::vector<Columna> columnasDe(db::BaseDatosDAO& base, const QString& consulta);
// The columns of a table or view.
std::vector<Columna> columnasDeTabla(db::BaseDatosDAO& base, const QString& tabla);

} // namespace tablas
