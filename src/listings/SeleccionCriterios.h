// The evaluation of the criteria in `Filtro` into the selection table `Incluidos`, and the cut
// of the work table `Personalizado` to the selection. The selection starts from every row of
// the work table; each criterion that has rows removes the ids that fail it (its values combine
// by OR, the criteria by AND, and the invert option keeps what fails instead). A criterion is
// answered by a matcher called by its name: a list matcher says whether an id has a value, a
// measure gives an id's quantity at the listing's projection date. The folders that own the
// attributes register their matchers; a criterion whose matcher is not in the program yet
// restricts nothing, and the user is told so.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

namespace SeleccionCriterios {

using Emparejador = std::function<bool(int32_t id, const QString& valor, int tipoConexion)>;
using Medida = std::function<double(int32_t id, const QDateTime& proyeccion, int tipoConexion)>;

void registrarEmparejador(const QString& nombre, Emparejador emparejador);
void registrarMedida(const QString& nombre, Medida medida);

// Rebuilds `Incluidos` from the work table and, while `gFiltroListado` is set, cuts it by the
// criteria of `Filtro`.
void GenerarSeleccionados(int tipoConexion);
// Deletes from `Personalizado` every row whose `Animal` is empty or not in `Incluidos`.
void FiltrarPersonalizado(int tipoConexion);

// The number of a comparison value: read from its second character on, with "." as the
// decimal separator, up to the first character that cannot continue it; 0 without digits.
double NumeroDeComparacion(const QString& valor);

} // namespace SeleccionCriterios
