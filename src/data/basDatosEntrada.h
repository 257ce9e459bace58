// Entry helpers shared by many windows: the control that has the focus selects its whole text
// on entry (rewriting a date in the short date format) and shapes a time of day while it is
// typed; small text tests and normalisations; and the ascending sort of the first elements of
// a numeric array.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace basDatos {

// Selects the whole text of the focused text box; with `esFecha`, a text that reads as a date
// later than 1 January 1980 is first rewritten in the system's short date format. Failures are
// passed over.
void SeleccionarTextoActivo(bool esFecha);
// The date of a typed text, or an invalid date when it does not read as one.
QDate LeerFechaEscrita(const QString& texto);

// Shapes the focused box's text as a time of day while it is typed ("127" gives "12:07") and
// puts the caret at its end. Ends quietly on any failure.
void FormatearHoraActiva();
// The same shaping of a text.
QString FormatearHora(const QString& texto);

// True when the text is not empty and holds only digits and points.
bool valNumero(const QString& texto);

// Sorts the elements 0 to n-1 into ascending order in place; the rest stay as they are. An n
// beyond the array is reported to the central handler.
void OrdenarArreglo(std::vector<double>& arreglo, int n);

// The text a chip reader sent, without its CR LF pairs; a 15-character code without blanks
// becomes its first 3 characters, a blank and its last 12.
QString FormatearMicrochip(const QString& texto);

} // namespace basDatos
