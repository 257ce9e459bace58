#include "listings/VariablesListado.h"

short gNumeroListado = 0;
bool gFiltroListado = false;
bool gFormatoExcel = false;
bool gCancelado = false;
bool gVerIdentAlterna = false;
QString gTituloListado;
bool gListadoPersonalizado = false;
bool gFiltroInforme = false;
bool gInvertirSeleccion = false;
