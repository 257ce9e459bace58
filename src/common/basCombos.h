// Loading the choices of combo boxes, list boxes and grid columns from farm-file tables (the
// entry's item data or the item's stored value is the row id), selecting an entry by text or
// id, adding a typed text to its table, widening a drop-down list to its longest entry, keeping
// the supplies and treatments catalogues matched by description, and the month names.
//
// Table, column, order and condition arguments are SQL text of the calling code (a table may be
// a join or stored query, a column an expression); values inside a condition are bound from
// `parametros`, never written into the text.
#pragma once

#include "platform/db/Conexion.h"

#include <QString>

class QWidget;

namespace controls {
class ComboBox;
class IListaItems;
} // namespace controls
namespace grid {
class DataGrid;
}

namespace basFunciones {

// Loaders of combo and list boxes: "SELECT DISTINCT id, text FROM table WHERE condition ORDER BY
// order"; with `blancoPrimero` an empty entry with item data 0 comes first.
// On the ADO connection; a null text shows as empty text, an id that is not a 32-bit number
// leaves item data 0 without a report.
void CargarComboGral(controls::IListaItems& lista, const QString& tabla, const QString& campoTexto,
                     const QString& campoId, const QString& orden, bool blancoPrimero, const QString& condicion,
                     const db::Parametros& parametros = {});
// The same on the DAO snapshot of the farm file.
void CargarComboGralDBFinca(controls::IListaItems& lista, const QString& tabla, const QString& campoTexto,
                            const QString& campoId, const QString& orden, bool blancoPrimero, const QString& condicion,
                            const db::Parametros& parametros = {});
// The same with month numbers in the text column, shown as month names.
void CargarComboGralMeses(controls::IListaItems& lista, const QString& tabla, const QString& campoTexto,
                          const QString& campoId, const QString& orden, bool blancoPrimero, const QString& condicion,
                          const db::Parametros& parametros = {});
// The active treatments of `ListaPreventiva` (ADO; DAO and widened).
void CargarComboTratamiento(controls::IListaItems& lista);
void CargarComboTratamientoDBFinca(controls::ComboBox& combo);

// Selects the first entry with that text (ignoring case); no match leaves the selection.
void fncSelLista(controls::IListaItems& lista, const QString& texto);
// Selects the first entry with that item data; no match leaves none selected.
void fncSelListaById(controls::IListaItems& lista, double id);

// A typed text looked up in its table and, when missing and the user agrees, added to it; the
// combo box is reloaded and the text selected.
void BuscarRegCombo(controls::ComboBox& combo, const QString& texto, const QString& tabla, const QString& columna,
                    const QString& campoId);
void ValidarNuevoItemCombo(controls::ComboBox& combo, const QString& tabla, const QString& campoId,
                           const QString& campoTexto);
// For generic lists: with no entry selected and a typed text, asks `mensaje` ("{dato}" is the
// text) and on Yes creates the list row, reloads and selects it. Always true.
bool ValidarCrearItemCombo(controls::ComboBox& combo, int lista, const QString& campoTexto, const QString& campoId,
                           const QString& orden, const QString& mensaje, bool blancoPrimero, const QString& condicion,
                           const db::Parametros& parametros = {});

// Value list of a grid column from "SELECT * FROM table WHERE condition [ORDER BY order]":
// width in twips, translation on, the presentation given, an optional first item, then one item
// per row (stored value, shown text).
void CargarComboGrilla(grid::DataGrid& grid, int columna, const QString& tabla, const QString& campoValor,
                       const QString& campoTexto, int ancho, const QString& condicion, const QString& orden,
                       const QString& primerTexto, int primerValor, int presentacion,
                       const db::Parametros& parametros = {});
// The twelve months (1 to 12) after the optional first item.
void CargarComboGrillaMeses(grid::DataGrid& grid, int columna, const QString& primerTexto, int primerValor,
                            int presentacion);
void CargarComboGrillaTratamiento(grid::DataGrid& grid, int columna);

// Widens a combo box's drop-down list to its longest entry (20 pixels beyond the text, at most
// the screen's width less 20). False for anything but a combo box with entries in a window, and
// when nothing could be set.
bool AjustarAnchoListaCombo(QWidget* control);

// Every supply element gets a treatment of the same description.
void CrearElementosFaltantes();
// Renames a supply element; and a treatment (then adds the missing treatments).
void ActualizarElemento(const QString& anterior, const QString& nuevo);
void ActualizarTratamiento(const QString& anterior, const QString& nuevo);

// "Enero" to "Diciembre" for exactly 1 to 12; empty text otherwise.
QString DevolverMes(double mes);

} // namespace basFunciones
