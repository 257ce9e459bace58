// What the health, growth and value listings share: the header and totals cells of a hand-built
// page described as one table of columns, and the column-descriptor page of the work table with
// its own writer's name for failures.
#pragma once

#include "listings/CListado.h"
#include "listings/marco/MarcoListado.h"

#include <functional>
#include <vector>

namespace rebano::salud {

// One column of a hand-built page: its header cell in the data tables and in the totals table.
// The alternate identification is a column without sort type: it is written only while shown
// and takes no column number.
struct Columna {
    QString texto;
    QString ancho;
    QString tipo;        // "Cadena" or "numero"; empty for the alternate identification
    QString anchoTotal;
    QString tipoTotal;   // the totals cell's `tipoDato`
};

// The data header row: sortable cells numbered from 0, the alternate identification left out.
std::vector<marco::Celda> encabezado(const std::vector<Columna>& columnas);
// The totals header row, numbered the same way.
std::vector<marco::Celda> totales(const std::vector<Columna>& columnas);

// A hand-built page of one header row: the writer's name for failures, its heading, the header
// and totals cells of the columns and the width of the totals' corner cell (in percent).
marco::Pagina pagina(const QString& procedimiento, const QString& titulo, const std::vector<Columna>& columnas,
                     const QString& anchoEsquina);

// The column-descriptor page of the whole work table, reported under `procedimiento`: `antes`
// runs first as its own step (it may change the work table), then the rows are read and the page
// written.
void paginaDescriptores(const QString& procedimiento, const QString& titulo, const std::vector<CListadoFilaHtml>& descriptores,
                        bool periodo, const std::function<void()>& antes = {});

} // namespace rebano::salud
