#include "entrygrid/VariablesGrilla.h"

int gNumeroPartoNuevo = 0;
QDate gFechaPartoLactancia;
double gLitrosControlLechero = 0;
int gFilaCopia = 0;
