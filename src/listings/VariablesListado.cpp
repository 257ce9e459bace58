#include "listings/VariablesListado.h"

short gNumeroListado = 0;
