// The evaluation of the criteria in `Filtro` into the selection table `Incluidos`, and the cut
// of the work table `Personalizado` to the selection. The selection starts from every row of
// the work table; each criterion that has rows removes the ids that fail it (its values combine
// by OR, the criteria by AND, and the invert option keeps what fails a list criterion instead).
// A criterion is answered by a matcher called by its name: a list matcher says whether an id has
// a value, a measure gives an id's quantity at the listing's projection date. A list matcher
// that can say it for every id at once gives a statement instead, so that one criterion value
// costs one statement however many animals or lots there are.
#pragma once

#include "platform/core/Variant.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace SeleccionCriterios {

// The ids that meet one value, as one statement. `sql` selects them (one column) and names the
// ids it looks at as the table "%1" with the column `IDAnimal`: the evaluation puts `Incluidos`
// there, a call for one id a one-row table of that id (its parameter comes first). Empty `sql`:
// no id meets the value.
struct Conjunto {
    QString sql;
    std::vector<Variant> parametros;
};

using Emparejador = std::function<bool(int32_t id, const QString& valor, int tipoConexion)>;
using EmparejadorConjunto = std::function<Conjunto(const QString& valor, int tipoConexion)>;
using Medida = std::function<double(int32_t id, const QDateTime& proyeccion, int tipoConexion)>;

void registrarEmparejador(const QString& nombre, Emparejador emparejador);
// A matcher given as a statement; its one-id form runs the statement for that id.
void registrarEmparejador(const QString& nombre, EmparejadorConjunto conjunto);
void registrarMedida(const QString& nombre, Medida medida);

// Calls a list matcher or a measure by its name, as the evaluation does (the program's matchers
// are registered first). An unknown name raises 5.
bool LlamarEmparejador(const QString& nombre, int32_t id, const QString& valor, int tipoConexion);
double LlamarMedida(const QString& nombre, int32_t id, const QDateTime& proyeccion, int tipoConexion);

// Makes `Incluidos` afresh with one confirmed row per row of the source (duplicates kept). The
// source is one of the three the program evaluates: "Personalizado" (the listings), the present
// animals "(select idanimal as Animal FROM sb_Presentes) as a", or the animals of the report
// period "(SELECT DISTINCT(IDAnimal) as Animal,-1 FROM vw_InformePorTiempo) as a"; any other
// text raises 5.
void CrearTablaIncluidos(const QString& fuente, int tipoConexion);
// Rebuilds `Incluidos` from the work table and, while `gFiltroListado` is set, cuts it by the
// criteria of `Filtro`.
void GenerarSeleccionados(int tipoConexion);
// Keeps in `Incluidos` the ids whose computed attribute equals one of the criterion's values
// (exactly, case included); no value keeps every id.
void FiltrarIncluidos(const QString& subsistema, const QString& item, int tipo, const QString& atributo);
// A computed attribute of an animal: "Categoria" its category for the listing period,
// "Lactante/Seca" whether she is lactating or dry; empty for any other name.
QString ObtenerValorCalculado(const QString& atributo, int32_t id, int tipoConexion);
// Keeps in `Personalizado` the rows whose `Animal` is in `Incluidos`. A work table without an
// `Animal` column stays whole: silently for the member catalogue and the incoming transfers
// (listings 38 and 39), else the failure is reported.
void FiltrarPersonalizado(int tipoConexion);

// The number of a comparison value: read from its second character on, with "." as the
// decimal separator, up to the first character that cannot continue it; 0 without digits.
double NumeroDeComparacion(const QString& valor);

} // namespace SeleccionCriterios
