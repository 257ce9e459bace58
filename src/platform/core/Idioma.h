// The program reads Spanish whatever the desktop's language: Qt's own dialogs and buttons take
// Qt's Spanish translations, and dates, month and day names follow a Spanish locale. The user's
// country still decides the regional settings where Spanish has a form for it.
#pragma once

#include <QLocale>

namespace idioma {

// The user's regional settings in the program's language: the system's own when they are
// Spanish, otherwise Spanish of the system's country, or of Spain when Spanish has no form
// for that country.
QLocale regionalUsuario(const QLocale& sistema = QLocale::system());

// Loads Qt's Spanish texts into the application and makes the user's regional settings in
// Spanish the default locale. Call once, after the application object exists. Returns false
// when Qt's Spanish translations are not installed (the program then goes on with Qt's
// English texts in its standard dialogs).
bool instalar();

} // namespace idioma
