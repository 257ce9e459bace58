// The page of a listing laid out by column descriptors: the work table's rows under the
// descriptors' headings (sortable by the page script), split into tables of the listing's row
// limit with a page break between them, each row keyed by its animal or lot, and the totals of
// `Totales` under headings that chart their column when clicked.
#pragma once

#include "listings/CListadoFilaHtml.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace db {
struct Resultado;
}

namespace CListadoPagina {

// Writes `Informe.htm` in the program folder: the header (with the period when `periodo` is not
// 0, else the projection date), the title, the rows (their first column `Animal` is the key) and
// the totals. With no rows the page says so and holds no table.
void ImprimirListadoAnimal(const QString& titulo, const db::Resultado& filas,
                           const std::vector<CListadoFilaHtml>& descriptores, int periodo);

// When the farm's animals last changed: the update date of the page header.
QDateTime FechaActualizacion();

} // namespace CListadoPagina
