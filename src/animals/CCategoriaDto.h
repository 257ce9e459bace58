// One row of the category table as a value: the category's id, sex, label, name, upper age
// limit (0 = none), event, stamps and synchronisation GUID. A new value holds 0, false and
// empty texts.
#pragma once

#include <QString>
#include <cstdint>

class CCategoriaDto {
public:
    int32_t IDCategoria = 0;
    bool Sexo = false;  // true = female category
    QString Etiqueta;
    QString Nombre;
    int16_t Maxima = 0;
    QString Evento;
    QString Modificado;
    QString Creado;
    QString GuidListaCategoria;
};
