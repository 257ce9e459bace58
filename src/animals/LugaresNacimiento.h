// The places an animal can be born in, as the animal window offers them: the countries, the
// departments of a country and the municipalities of a department, each with the text its list
// shows; finding a typed name under its parent place and adding one that is missing.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace LugaresNacimiento {

enum class Nivel { Pais, Departamento, Municipio };

struct Lugar {
    int32_t id = 0;
    QString texto;
};

// The entries of a level under its parent (none for countries): countries by name, shown as
// "name (code)"; departments and municipalities in the table's order, shown by name.
std::vector<Lugar> Lugares(Nivel nivel, int32_t padre = 0);

// The first place of the level under its parent whose name equals the typed one, letter case
// aside; 0 when there is none.
int32_t Buscar(Nivel nivel, const QString& nombre, int32_t padre = 0);

// Adds the typed name under its parent and returns its id: the largest id of the table plus 1
// (for municipalities, the largest of their department), 1 when there is none. A country gets
// the name as typed and the first two letters in capitals as its code; departments and
// municipalities are named in capitals.
int32_t Agregar(Nivel nivel, const QString& nombre, int32_t padre = 0);

} // namespace LugaresNacimiento
