// The pictures of the ribbon's commands: one table from command ids to pictures of the icon set
// built into the program. A row may also name a picture file of the program folder's "res" that
// replaces the set's picture when the folder holds it.
#pragma once

#include <initializer_list>
#include <span>

struct ImagenComando {
    const char* icono;    // picture of the icon set (its name, without ".svg")
    const char* archivo;  // file in "res" that replaces it; none when null
    std::initializer_list<int> ids;
};

std::span<const ImagenComando> imagenesCinta();

// Where the icon set's pictures are, by name: ":/iconos/<name>.svg".
inline constexpr const char* kCarpetaIconos = ":/iconos/";
