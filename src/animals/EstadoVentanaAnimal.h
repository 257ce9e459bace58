// Program-wide flags and values of the animal record window, shared with the animal entity and
// with the windows that open or fill it: whether the animal in hand is new, whether its data,
// its number or its microchip were changed, which animal to show or is shown.
#pragma once

#include <QString>
#include <cstdint>

extern bool gAnimalNuevo;
extern bool gDatosModificados;
extern bool gMicrochipModificado;
// Set when a save recorded a movement that open windows must show: 1 = exits.
extern bool gRegistroGrabado;
extern int gTipoMovimiento;
// The number box of the animal window was edited since its review was loaded.
extern bool gNumeroModificado;
// The parity date of the animal window lost the focus; its apply writes the date.
extern bool gFechaPartoModificada;
// The animal to show when `gAbrirAnimalActual` is set (an opener's one-shot request); once an
// animal is shown, that animal.
extern int32_t gIDAnimalActual;
extern bool gAbrirAnimalActual;
// Row counter of the window's history grids.
extern int32_t gFilasGrilla;
// The composition text left by the last call that built one; callers copy it at once.
extern QString gTextoRaza;
// The animal whose history page the history button asks for.
extern int32_t gIDAnimalHistoria;
