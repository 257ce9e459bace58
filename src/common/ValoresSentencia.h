// Values as statements bind them, with NULL where nothing was entered: empty dates and texts,
// and ids not greater than 0. Texts go in unchanged (quotes need no treatment: every value is a
// bound parameter). Also the check of a typed date and the age shown as years and months.
#pragma once

#include "data/Guid.h"   // GenerarGuid, NormalizarGuid belong with these helpers
#include "platform/core/Variant.h"

#include <QString>

namespace grid { class DataGrid; }

namespace basFunciones {

// The date of a date text (time of day dropped); NULL for an empty text. A text that is not a
// date raises 13 to the caller.
Variant FormatearFechaSQL(const QString& texto);
// The date and time of a text, to the second; NULL for an empty text; 13 when not a date.
Variant FormatearFechaHoraSQL(const QString& texto);
// A reference to another row as a 32-bit id; NULL when the value's number is 0 or less (an
// empty or non-numeric text counts as 0). A Null value raises 94.
Variant FormatearIDSQL(const Variant& valor);
// The value's text unchanged; NULL for the empty text (an unset value counts as empty). A Null
// value raises 94.
Variant FormatearTextoSQL(const Variant& valor);
// "yyyy-MM-dd" of a date text; empty text when the text is empty or not a date.
QString FormatearFechaISO(const QString& texto);
// Empty text when the text is a date not later than today; otherwise one message line ending
// in CR LF, for the caller's list of validation messages.
QString ValidarFechaCompleta(const QString& texto);
// An age in months as "years.months" with two month digits (29 gives "2.05").
QString FormatearEdadAniosMeses(double meses);
// Shows an entity's failure text (one message per line) when its operation failed and the
// mode is 0; nothing otherwise.
void MostrarMensajeError(bool resultado, int modo, const QString& errorEntidad);
// Leaves an editable grid without columns (its layout reset, then every column removed), so
// that a grid controller can lay out its own.
void LimpiarColumnasGrilla(grid::DataGrid& grilla);

// The date that a typed text holds: the canonical form, the ISO form, or the user's regional
// short form. Invalid when the text is no date.
QDateTime LeerFechaTexto(const QString& texto);

} // namespace basFunciones
