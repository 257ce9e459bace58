// One entry of the listing catalogue: the stored view (or table) its work table is built from,
// the name of the writer that writes its page, and its title (the writer's argument and the
// listing window's caption). Entries that only name a view have no writer and no title.
#pragma once

#include <QString>

struct CListadoDto {
    QString NombreVista;
    QString Funcion;
    QString TituloForm;
};
