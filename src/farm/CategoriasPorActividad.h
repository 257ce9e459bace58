// Which economic activity each animal category belongs to (`CategoriasActividad`, one row per
// category, -1 for none), as the parameters window's two trees show and change it.
#pragma once

#include <QString>
#include <vector>

namespace CategoriasPorActividad {

// Adds a row with -1 for every category that has none; existing rows stay as they are.
void completarFilas();

struct Fila {
    int actividad = -1;
    int categoria = 0;
    QString etiqueta;
    bool sinCategoria = false;  // the row's category is not in `Categorias`
};
// Every row with its category's label, by category.
std::vector<Fila> filas();

struct Actividad {
    int id = 0;
    QString descripcion;
};
// Every activity, disabled ones too, by id.
std::vector<Actividad> actividades();

// Gives the category's (first) row the activity (-1: none) and a new `Modificado`.
void asignar(int categoria, int actividad);

// Node keys: "A" + activity, "C" + category, "A" + activity + "C" + category. The category is
// the number after the first "C"; the activity the number at the start of the key without its
// first character.
int categoriaDeClave(const QString& clave);
int actividadDeClave(const QString& clave);

} // namespace CategoriasPorActividad
