// Storing the listing period from a period dialog: the shared period's row takes the three
// dates; a store that fails is passed over, and the listing runs with what the row holds.
#pragma once

#include <QDate>

namespace GuardarPeriodo {

void guardar(const QDate& inicial, const QDate& final, const QDate& proyeccion);

} // namespace GuardarPeriodo
