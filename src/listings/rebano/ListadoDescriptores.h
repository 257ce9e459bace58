// The road shared by the herd listings laid out by column descriptors: the work table read in its
// own order, the listing's fixed column table turned into descriptors, and the page written by
// the column-descriptor page writer. The writers change nothing in the work table.
#pragma once

#include "listings/CListado.h"

#include <QString>
#include <initializer_list>
#include <vector>

namespace rebano {

// One row of a listing's column table: the heading, its width in percent, the header rows it
// spans, the columns under it when it is a group heading (0 otherwise), and whether the column
// sorts as a number.
struct Columna {
    const char* encabezado;
    double ancho;
    double filas;
    double grupo;
    bool numero;
};

std::vector<CListadoFilaHtml> descriptores(std::initializer_list<Columna> columnas);

// Writes the page of the work table `Personalizado` under the descriptors; failures go to the
// central handler under `procedimiento` and the object "CListado", step 1. `periodo`: the page
// head shows the listing period instead of the projection date.
void escribirPorDescriptores(const QString& procedimiento, const QString& titulo,
                             const std::vector<CListadoFilaHtml>& columnas, bool periodo);

} // namespace rebano
