// Sets the shared listing period from the projection, initial and final dates (in that order,
// as the listing steps hold them). Beside the period holder so that the shared helpers below the
// listings do not depend on them. Failures reach the caller.
#pragma once

#include <QDateTime>

namespace basFunciones {

void AsignarFechasListados(const QDateTime& proyeccion, const QDateTime& inicial, const QDateTime& final);

} // namespace basFunciones
