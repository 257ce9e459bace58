#include "reports/PeriodoInforme.h"

QDateTime gFechaFinalPeriodo;
QDateTime gFechaInicialPeriodo;
short gNumeroPeriodos = 0;
short gPeriodicidad = 0;
short gNumeroParto = 0;
QString gUnidadPeriodo;
bool gAplicarFiltro = false;
