// Small lookups that record classes and windows share: a list row's id by its description and
// its description by id, the farm's first installation, and the id behind a combo's selection.
// Table and column names always come from the calling code, never from input.
#pragma once

#include <QString>

class QComboBox;

namespace basFunciones {

// Id of the first row whose description column equals the description (the engine's text
// comparison); 0 when none. Failures reach the caller.
int ObtenerIDPorDescripcion(const QString& tabla, const QString& columnaId, const QString& columnaDescripcion,
                            const QString& descripcion);
// The column of the first row whose id column equals the id (DAO side); empty when none.
// Failures go to the central handler.
QString ObtenerDescripcion(const QString& tabla, const QString& columna, const QString& columnaId, int id);
// The same over the ADO side.
QString HallarDescripcion(const QString& columna, const QString& tabla, const QString& columnaId, double id);
// Id of the farm's first active top-level installation; 1 when there is none.
int ObtenerPrimerPotrero();
// The row id kept beside the selected entry of a combo box (its Qt::UserRole data); 0 when no
// entry is selected.
double fncGetItemData(const QComboBox* combo);

} // namespace basFunciones
