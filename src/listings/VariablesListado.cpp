#include "listings/VariablesListado.h"

short gNumeroListado = 0;
bool gCancelado = false;
