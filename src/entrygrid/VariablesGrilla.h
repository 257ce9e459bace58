// Program-wide values that the data-entry grid shares with the windows and checks around it: the
// parity of the farrowing being entered, the lactation being checked and the litres of the milk
// record last found, and the row a space-bar copy of the edit grids starts from.
#pragma once

#include <QDate>

// Parity number of the farrowing being entered (set when the sow is picked).
extern int gNumeroPartoNuevo;
// The farrowing that opens the lactation being checked; invalid (the zero date) when none.
extern QDate gFechaPartoLactancia;
// Litres of the milk record that the last lookup found; 0 when it found none.
extern double gLitrosControlLechero;
// Row the space-bar copy of the edit grids reads; cleared each time the entry window comes up.
extern int gFilaCopia;
