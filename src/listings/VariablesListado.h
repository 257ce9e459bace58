// Program-wide state of the listing run shared with the commands that start a listing.
#pragma once

#include <QString>

// The listing being run (or about to run): set by the commands and by the run itself.
extern short gNumeroListado;
// The next listing applies the criteria wizard to its work table; the installation filter of
// the context menus sets it, and the next listing that shows its period dialog sets it again.
extern bool gFiltroListado;
// The title of the current selection, set by the criteria wizard; the listing pages head with it.
extern QString gTituloListado;
// The file of the import or listing in hand is a workbook (else comma-separated text).
extern bool gFormatoExcel;
// The option dialog of the listing being prepared was cancelled: the listing is not run.
extern bool gCancelado;
// The alternate identification of the animals is shown.
extern bool gVerIdentAlterna;
// The listing being prepared is the user-defined listing.
extern bool gListadoPersonalizado;
// True while the criteria wizard filters the current work table instead of writing a report:
// from the building of a listing's work table to the end of its dispatch.
extern bool gFiltroInforme;
// The criteria wizard keeps the animals or lots that do NOT meet the criteria.
extern bool gInvertirSeleccion;
