#include "farm/EstadoVentanas.h"

int32_t gIDPotreroActual = 0;
bool gFiltroInforme = false;
