// Program-wide state that the context menus set for the record windows they open.
#pragma once

#include <cstdint>

// The animal picked in a context menu or a record window.
extern int32_t gIDAnimalActual;
// When true, the animal record window selects `gIDAnimalActual` as it loads and clears this.
extern bool gMostrarAnimalActual;
// The installation on which the installation record window opens; 0 for a new installation.
extern int32_t gIDPotreroActual;
// True while the criteria wizard filters the current work table instead of writing a report.
extern bool gFiltroInforme;
