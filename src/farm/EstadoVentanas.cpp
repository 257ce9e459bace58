#include "farm/EstadoVentanas.h"

int32_t gIDAnimalActual = 0;
bool gMostrarAnimalActual = false;
int32_t gIDPotreroActual = 0;
bool gFiltroInforme = false;
