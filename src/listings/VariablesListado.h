// Program-wide state of the listing run shared with the commands that start a listing.
#pragma once

#include <QString>

// The listing being run (or about to run): set by the commands and by the run itself.
extern short gNumeroListado;
// The listing about to be written is cut to a selection chosen in the criteria wizard first.
extern bool gFiltroListado;
// The listing goes to a spreadsheet instead of a page.
extern bool gFormatoExcel;
// The alternate identification of the animals is shown.
extern bool gVerIdentAlterna;
// The title of the current selection, the first heading of a listing page.
extern QString gTituloListado;
