// Whether a text typed by the user reads as a number, the test that numeric boxes apply when
// they are left or changed.
#pragma once

class QString;

namespace TextoNumerico {

// True when the text, blanks around it aside, is a finite number written with "." as the
// decimal separator (signs and exponents allowed). An empty text is not a number.
bool esNumerico(const QString& texto);

} // namespace TextoNumerico
