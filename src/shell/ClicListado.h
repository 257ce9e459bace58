// What a click on a shown listing page points at, and what the main window does with it. Rows
// carry their record's key in their id ("Animal" and up to twelve digits, "IDSocio" and the
// member's key, "MercadoLeche" and the sale's number); totals headings carry their column
// ("totalColumna" and its number) and its data type. A click on a cell reaches the row through
// the cell's parent or grandparent.
#pragma once

#include <QString>
#include <cstdint>

namespace web {
struct Elemento;
}

namespace ClicListado {

enum class Tipo { Ninguno, Animal, Socio, MercadoLeche, Total };

struct Clic {
    Tipo tipo = Tipo::Ninguno;
    // The animal's (the lot's on a farm of lots) or the sale's number.
    qint64 clave = 0;
    // The member's key, or the totals heading's caption.
    QString texto;
    // The totals heading's column and data type ("Cadena" or a number type).
    int columna = -1;
    QString tipoDato;
};

Clic leer(const web::Elemento& origen);

// Opens the record card of a clicked animal row (of the lot on a farm worked by lots). The
// member card, the milk sale and the chart of a totals column are not in the program yet:
// their clicks are recognised and do nothing.
void atender(const Clic& clic);

} // namespace ClicListado
