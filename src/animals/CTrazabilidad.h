// The path of an animal through farms, as every farm file keeps it in `Trazabilidad`: one row
// per farm it arrived at, with the farm's name, its farm file, department, municipality and
// vereda, and the days of arrival and departure. Every reader sees the path through one query.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace db {
class Recordset;
}

namespace CTrazabilidad {

// The path query of one animal (its id the one bound value): oldest arrival first (rows without
// an arrival date before the others), the places by name (empty where the id names no place).
// Columns: IDAnimal, NombreFinca, NombreBaseDatos, Departamento, Municipio, Vereda, FechaEntrada,
// FechaSalida.
QString ConsultaRuta();
// That query over the open farm file, as an updatable result set for a grid.
std::shared_ptr<db::Recordset> Ruta(int32_t idAnimal);

// How the animal lists of the program name an animal: its name while it is on the farm, and
// "[name  NP]" once it has left.
QString NombreEnLista(const QString& nombre, bool presente);

// Every animal by name: id and name as the lists show it.
std::vector<std::pair<int32_t, QString>> Animales();
// The animals with at least one entry into the farm recorded, by name: id and name.
std::vector<std::pair<int32_t, QString>> AnimalesConEntrada();

} // namespace CTrazabilidad
