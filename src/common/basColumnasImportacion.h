// The choices of multi-choice lists and the column choosers of the spreadsheet and CSV
// importers: every combo box of an import window holds "-------" (no column) and then the
// file's header texts, so that its selected index is the 1-based column number.
#pragma once

#include "platform/core/Variant.h"

#include <QString>
#include <QStringList>
#include <vector>

class QComboBox;
class QWidget;

namespace controls {
class ListBox;
}
namespace sheet {
class Workbook;
}

namespace basFunciones {

// The entry of a column chooser that names no column.
inline const QString SinColumna = QStringLiteral("-------");

// The selected entries of a list, as values to bind one by one in an IN list: their item data
// (by id) or their texts. Never paste them into statement text: `marcas()` gives the "?, ?"
// that stands for them, and `valores` are bound in that order.
struct ListaIds {
    std::vector<Variant> valores;
    bool vacia() const { return valores.empty(); }
    // "?, ?, ?": one parameter mark per value.
    QString marcas() const;
    // The values joined by ", " for showing ("3, 7, 12").
    QString texto() const;
};
ListaIds ObtenerListaIds(const controls::ListBox& lista, bool porId);

// Clears the selection of every entry except the one at `indice`.
void DeseleccionarOtrosItems(controls::ListBox& lista, int indice);

// Fills every combo box of the window with "-------" and the comma-separated headers.
void CargarEncabezadosEnCombos(QWidget* ventana, const QString& encabezados);
// Adds "-------" and the headers to a combo box (without clearing it) and selects entry 0.
void LlenarComboEncabezados(QComboBox* combo, const QStringList& encabezados);

// False, after telling the user, when two column choosers of the window show the same column.
bool ValidarOpciones(QWidget* ventana);
// False when another combo box of the window (of another name) shows the same text, unless
// that text is "-------".
bool ValidarCombo(const QComboBox* combo, QWidget* ventana);

// The trimmed text of a worksheet cell; empty for column 0.
QString ObtenerValorCeldaExcel(const sheet::Workbook& hoja, int fila, int columna);
// The field at a 1-based column of a split CSV line; empty for column 0. A column past the last
// field raises 9.
QString ObtenerValorCSV(const QStringList& campos, int columna);

} // namespace basFunciones
