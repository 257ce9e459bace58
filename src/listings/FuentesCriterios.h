// The values that the criteria lists offer, read from the farm file: those of the criteria
// wizard's items and those of the report criteria dialogs' items. Each text is the value that a
// tick stores, exactly as the list shows it.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace FuentesCriterios {

// The list of an item of the criteria wizard, in the order of its query; no values for an item
// that has no list.
QStringList ValoresAsistente(const QString& item);
// Whether the wizard's list keeps the query's order instead of the alphabetical one.
bool OrdenDeConsulta(const QString& item);

// The list of an item of the report criteria dialogs. "Identificación" offers the animals of the
// report that are present at some time of the period from `inicio` to `fin`.
QStringList ValoresInforme(const QString& item, const QDateTime& inicio, const QDateTime& fin);
// The all-entry of an item of the report criteria dialogs.
QString TodosInforme(const QString& item);

// The start of the report period: the end moved back by periods × units per period.
QDateTime InicioPeriodoInforme(const QDateTime& fin, int periodos, int periodicidad, const QString& unidad);

} // namespace FuentesCriterios
