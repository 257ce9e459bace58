#include "farm/EstadoVentanas.h"

bool gFiltroInforme = false;
