// The decimal and thousands separators of one run. The program reads and writes numbers with
// "." and "," whatever the user's own settings, which it keeps in the settings store at the
// start and takes up again at the end. Only this program's own number handling changes: the
// operating system's settings, which other programs read, are never touched.
#pragma once

#include <QString>

class QLocale;

namespace basLocalInfo {

// Stores the user's separators ("Settings" / "SeparadorDecimalOriginal" and
// "SeparadorMilesOriginal"; "." and "," when they cannot be read) and makes "." and "," the
// program's separators.
void CargaConfiguracionRegional();
// Makes the separators stored in the settings store the program's separators again.
void DescargaConfiguracionRegional();

// The separators found at the start of the run.
QString separadorDecimal();
QString separadorMiles();

// The locale the program uses for given separators: the user's own when it already has them,
// else one of the same language with them, else a fixed one with them. Empty separators give
// the user's own locale.
QLocale localeConSeparadores(const QString& decimal, const QString& miles);

// The user's own regional settings in the program's language (Spanish). Tests put another
// desktop locale in place of the system's (an empty name restores the system's).
QLocale localeUsuario();
void establecerLocaleUsuario(const QString& nombre);

} // namespace basLocalInfo
