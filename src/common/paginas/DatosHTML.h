// Reading and writing single values of a page that a report window shows.
#pragma once

#include <QString>

namespace web {
class PageView;
struct Elemento;
} // namespace web

namespace basFunciones {

// Writes `valor` into the element with the id: the text of a SPAN, the value of anything else
// (the inputs of a form). An id that the page does not hold changes nothing.
void ObtenerDatoHTML(web::PageView* documento, const QString& id, const QString& valor);

// The text of the element's attribute `nombre`, "" when it has none. The web engine lower-cases
// the attribute names of HTML pages, so the name is compared without case.
QString ObtenerAtributoHTML(const web::Elemento& elemento, const QString& nombre);

} // namespace basFunciones
