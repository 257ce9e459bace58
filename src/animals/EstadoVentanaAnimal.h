// Program-wide flags of the animal record window that the animal entity also sets: whether
// the animal in hand is new, and whether its data or its microchip were changed.
#pragma once

extern bool gAnimalNuevo;
extern bool gDatosModificados;
extern bool gMicrochipModificado;
// Set when a save recorded a movement that open windows must show: 1 = exits.
extern bool gRegistroGrabado;
extern int gTipoMovimiento;
