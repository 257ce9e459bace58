// Helpers over the entries of list boxes, combo boxes and list views: removing and selecting
// entries, reading item data, texts and check marks, and filling list views from a query or from
// the files of a folder. List-view keys hold ids (query loader) or positions (file loader).
#pragma once

#include "platform/db/Conexion.h"

#include <QString>
#include <vector>

namespace controls {
class IListaItems;
class ListBox;
class ListView;
} // namespace controls

namespace basFunciones {

// Two spaces and four bullets after the text of a list-view item.
inline const QString SufijoVinetas = QStringLiteral("  \u2022\u2022\u2022\u2022");

// List boxes and combo boxes.
// Removes every entry whose trimmed text equals the trimmed text, ignoring case.
void fncRemoveLista(controls::IListaItems& lista, const QString& texto);
// Selects the first entry whose item data equals the id; the other selections stay.
void fncSelListaByIdListBox(controls::ListBox& lista, double id);
// Item data of the first selected entry; 0 when none is selected.
int fncGetItemDataListSeleccionado(const controls::ListBox& lista);
// Deselects every entry except the one at `indice` (which stays as it is).
void fnSeleccionaUnSoloItemEnList(controls::ListBox& lista, int indice);
// Item data of the current entry; 0 when there is none.
int fncGetItemDataList(const controls::IListaItems& lista);
// The texts of all entries in order.
std::vector<QString> fnObtenerListaTextos(const controls::IListaItems& lista);
// Item data of the selected entries in order; one 0 when none is selected.
std::vector<int> ObtenerArregloIds(const controls::ListBox& lista);

// List views.
void fnSeleccionaTodosEnListView(controls::ListView& lista, bool marcar);
// Positions of the checked items in order; one -1 (an empty slot) when none is checked.
std::vector<int> fncGetItemsMarcadosListView(const controls::ListView& lista);
// Unchecks every item whose text differs from the text of the item at `item`.
void fnSeleccionaUnSoloItemEnListView(controls::ListView& lista, int item);
// Checks the first item whose key, read as a number, equals `clave`.
void fnMarcaItemPorKeyEnListView(controls::ListView& lista, int clave);
// Key of the first checked item as a number; 0 when none is checked.
int fncGetItemDataListViewID(const controls::ListView& lista);

// Fills the list view with "SELECT DISTINCT id, text[, checked] FROM table WHERE condition
// ORDER BY order": key = id, text (+ bullets), checked when the third column is 1. Table,
// columns, condition and order are SQL text of the calling code; values in the condition are
// bound from `parametros`. An empty condition takes every row.
void CargarListViewGral(controls::ListView& lista, const QString& tabla, const QString& campoTexto,
                        const QString& campoId, const QString& orden, bool agregarVacio, const QString& condicion,
                        bool conVinetas, const QString& campoMarcado, int tipoConexion,
                        const db::Parametros& parametros = {});
// Fills the list view with the names of the folder's files that match the regular expression
// (every file for an empty pattern): key = position, text (+ bullets).
void CargarListViewGralArchivos(controls::ListView& lista, const QString& carpeta, bool agregarVacio,
                                const QString& patron, bool conVinetas);

} // namespace basFunciones
