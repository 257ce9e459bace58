// Number formats of spreadsheet cells: whether a format shows a date or time (a workbook
// stores dates as day numbers, and only the cell's format says that a number is a date), and
// the conversion of such day numbers to dates in either of the two date systems.
#pragma once

#include <QDateTime>
#include <QString>

namespace sheet {

// True when the format with this id shows a date or time. `codigo` is the format's code when
// the workbook defines one for the id (empty for the built-in formats).
bool esFormatoFecha(int idFormato, const QString& codigo);

// The date of a day number: days since 1899-12-31 in the 1900 system (which counts a
// 29 February 1900 that never was, so from day 61 on the count starts a day earlier), since
// 1904-01-01 in the 1904 system. The fraction is the time of day, to the nearest second; a
// time alone (a number below 1) is that time on 1899-12-30, the program's "no date".
QDateTime fechaDeSerie(double serie, bool sistema1904);

} // namespace sheet
