// The value lists that the health and service grids show ids through (an id stored, a name shown),
// and the selection of ids as a statement's list of bound values.
#pragma once

#include "platform/db/Conexion.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

namespace grid {
class DataGrid;
}

namespace ListasGrilla {

// "?, ?, ..." for the ids, their values appended to `valores`; "NULL" for none, which matches
// nothing.
QString marcas(const std::vector<int32_t>& ids, db::Parametros& valores);

// Present animals that are not semen straws, by name.
void Animales(grid::DataGrid& grilla, int columna);
// Females that have not left the farm, by name.
void Hembras(grid::DataGrid& grilla, int columna);
// "(Calor no servido)" first, then the breeding males present and born by the day, and the semen
// sires, by name.
void Toros(grid::DataGrid& grilla, int columna, const QDate& dia);
// Every row of a list table (key, description) ordered by its description.
void Lista(grid::DataGrid& grilla, int columna, const QString& tabla, const QString& clave, const QString& texto);

} // namespace ListasGrilla
