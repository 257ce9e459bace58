// Creation of a new list entry from what the user typed in a combo or a grid cell: a new
// treatment (an event) or a treatment with its supply, or a new row of a generic list, each
// then offered in the control's list.
#pragma once

#include <QString>

namespace controls {
class IListaItems;
}
namespace grid {
class DataGrid;
}

// Set to true when the user cancels a creation question: the calling windows treat the row or
// entry being edited as invalid.
extern bool gFilaInvalida;
// Set when the value of the current grid cell was picked from its drop-down list, so that the
// cell's own checks are passed over once (the pick was checked when it was made).
extern bool gComboSeleccionado;

namespace basDatos {

// Inserts a treatment (`ListaPreventiva`) with the description, on the DAO side and on the ADO
// side respectively; an existing one with the same text is no obstacle.
void CrearPreventiva(const QString& descripcion);
void CrearPreventivaCnFinca(const QString& descripcion);

// Asks whether the typed text is a new event or a new supply and creates it: Yes a treatment,
// No a treatment and its supply element; then reloads the combo from the table and selects the
// text. Returns the button (6 yes, 7 no, 2 cancel, which also sets `gFilaInvalida`); 0 without
// asking for an empty text. The table and column names are fixed texts of the caller.
int CrearEventoInsumoCombo(const QString& descripcion, controls::IListaItems& combo, const QString& tabla,
                           const QString& columnaId, const QString& columnaTexto);

// The same question for a grid cell (ADO side). With a new supply, or a new event in a
// treatment column, the newest row is added to the column's value list and its id put in the
// cell. A new event in a supply column creates the treatment only and leaves the cell as typed,
// since no supply was made.
void CrearEventoInsumoGrillaCnFinca(grid::DataGrid& grilla, const QString& descripcion, int columna,
                                    bool columnaTratamiento);

// Adds the table's last row (by `orden`, or the table's own order when empty) to the value list
// of a grid column, with the value and shown text at the given positions, and returns the value.
// A value outside 16 bits is an overflow reported to the handler, and the answer is then 0.
int AgregarUltimoItemGrilla(const QString& tabla, int columna, int posValor, int posDisplay, grid::DataGrid& grilla,
                            const QString& orden);

// Asks "¿Está seguro que desea crear <frase> <descripcion>?"; on Yes finds or creates the row of
// the generic list with the cell's text, adds the list's newest row to the column's value list
// and puts its id in the cell.
void CrearListaNueva(int lista, const QString& frase, const QString& descripcion, grid::DataGrid& grilla, int columna);

} // namespace basDatos
