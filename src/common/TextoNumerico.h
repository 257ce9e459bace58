// Whether a text typed by the user reads as a number, the test that numeric boxes apply when
// they are left or changed, and the number that a text begins with.
#pragma once

class QString;

namespace TextoNumerico {

// True when the text, blanks around it aside, is a finite number written with "." as the
// decimal separator (signs and exponents allowed). An empty text is not a number.
bool esNumerico(const QString& texto);
// The leading number of a text, as the language's Val reads it: blanks skipped, digits with
// at most one decimal point, anything after them ignored; 0 when no number starts the text.
double valorInicial(const QString& texto);

} // namespace TextoNumerico
