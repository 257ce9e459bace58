// Program-wide period of the report about to be written, set by the report dialogs on
// acceptance and read by the report builders: end and start dates, the number of periods
// (columns), the units per period and the unit, the first parity of the reports by parity, and
// whether the selection criteria apply.
#pragma once

#include <QDateTime>
#include <QString>

// End (projection) date of the report period.
extern QDateTime gFechaFinalPeriodo;
// Start date for movements of the reports by parity and by breed composition.
extern QDateTime gFechaInicialPeriodo;
// Number of periods or intervals (columns).
extern short gNumeroPeriodos;
// Number of units per period.
extern short gPeriodicidad;
// Unit of one period step: "d", "ww", "m" or "yyyy".
extern QString gUnidadPeriodo;
// First parity of the reports by parity groups.
extern short gNumeroParto;
// True when the report is restricted by the selection criteria (the report command then shows
// the criteria dialog before it writes the report).
extern bool gAplicarFiltro;
