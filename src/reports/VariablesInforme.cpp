#include "reports/VariablesInforme.h"

short gTipoInforme = 0;
short gVarianteInforme = 0;
