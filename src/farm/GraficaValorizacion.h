// The chart of a valuation price list: one series of points, the value against the age.
#pragma once

#include <QString>

class QChart;
namespace db {
class Recordset;
}

// Empties the chart and draws the list in it, a point per row in the list's order, with the
// named column across (the age column when the list has no such column) and the value up; the
// axes are titled by the name ("Valor por " and the name up). An empty list leaves the chart
// empty; a list of several rows is left on its first row, a list of one row where it stood.
void GraficarValorizacion(db::Recordset& lista, const QString& campo, QChart& grafica);
