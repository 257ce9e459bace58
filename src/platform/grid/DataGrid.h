// The editable data grid of the windows: a table view over a recordset or a two-dimensional
// array, with the add-new line, columns set up from code, and the edit events of the grid with
// their cancel flags. An explicit edit state machine raises the events in a fixed order, and can
// be driven from code as the user would drive it:
//
//   start a cell      BeforeInsert(cancel) -> OnAddNew (on the add-new line) -> BeforeColEdit(cancel)
//   pick from a list  ComboSelect
//   accept a cell     BeforeColUpdate(cancel) -> AfterColUpdate -> AfterColEdit
//   leave the row     BeforeUpdate(cancel) -> the row is written -> AfterUpdate (-> AfterInsert)
//   delete a row      BeforeDelete(cancel) -> the row is deleted -> AfterDelete
//
// A refused cell keeps its old value; a refused row stays current and unsaved. During
// BeforeColUpdate the column holds the new value, converted to the field's type when it fits and
// as typed when it does not; a value that still does not fit its field after the event raises
// Error 6156, and a row the data source refuses raises Error 6160, with a response that decides
// whether the grid shows its own message (0: none). A BeforeUpdate handler that drops the row
// (ReRead) leaves nothing to write and no After events follow.
#pragma once

#include "platform/core/Variant.h"

#include <QTableView>
#include <memory>

namespace db {
class Recordset;
}

namespace grid {

class Column;
class ModeloGrid;
class XArrayDB;

// Numbers of the grid's own failures.
namespace ErrorGrid {
constexpr int ValorNoValido = 6156;      // the value does not fit the field
constexpr int ActualizacionCancelada = 6160;  // the row could not be written
}

class DataGrid : public QTableView {
    Q_OBJECT
public:
    enum class Estado { Inactivo, EditandoCelda, FilaModificada, Confirmando };

    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    // Binding. Columns come from the fields unless the layout is held (HoldFields).
    void setDataSource(std::shared_ptr<db::Recordset> rs);
    std::shared_ptr<db::Recordset> DataSource() const;
    void setArray(std::shared_ptr<XArrayDB> arreglo);
    std::shared_ptr<XArrayDB> Array() const;
    // Any model of the grid's kind; the grid takes it.
    void setModelo(ModeloGrid* modelo);
    ModeloGrid* modelo() const { return m_modelo; }
    // Keeps the current columns when the grid is bound again.
    void HoldFields() { m_conservarColumnas = true; }
    // Drops the column layout; the next binding builds it from the fields.
    void ClearFields();
    // Takes the data source as it is now (after rows were changed by other code); the pending
    // edit is dropped.
    void ReBind();
    // Reads the data source again (a recordset is queried again); the pending edit is dropped.
    void ReRead();
    // Repaints the cells.
    void Refresh();

    // Columns.
    int ColumnsCount() const;
    Column& Columns(int indice);
    Column& Columns(const QString& nombre);
    // A new column at a position (it starts hidden); the end for -1.
    Column& ColumnsAdd(int indice = -1);
    void ColumnsRemove(int indice);

    // What the user may do.
    bool AllowAddNew() const;
    void setAllowAddNew(bool v);
    bool AllowUpdate() const;
    void setAllowUpdate(bool v);
    bool AllowDelete() const { return m_permiteBorrar; }
    void setAllowDelete(bool v) { m_permiteBorrar = v; }

    // Appearance: row height in twips, cell and header font sizes in points.
    int RowHeight() const;
    void setRowHeight(int twips);
    void setFontSize(double puntos);
    void setHeadFontSize(double puntos);

    // Position: Row counts from the first row (equals the record count on the add-new line).
    int Row() const { return m_fila; }
    // Moves to a row, leaving the current one first; false when the row was kept.
    bool setRow(int fila);
    int Col() const { return m_col; }
    void setCol(int col);
    // Bookmark of the current row (Null on the add-new line).
    Variant Bookmark() const;
    bool setBookmark(const Variant& marca);
    int RecordCount() const;

    // Edit state.
    Estado estado() const;
    bool EditActive() const { return m_editandoCelda; }
    // The row has unsaved edits.
    bool DataChanged() const;
    bool AddNewMode() const;
    // Text of the current cell as shown, and its value.
    QString Text() const;
    Variant Value() const;
    // The last failure of the data source (number 0 when none).
    int ultimoNumeroError() const { return m_ultimoNumero; }
    QString ultimaDescripcionError() const { return m_ultimaDescripcion; }

    // The edit state machine, as the user drives it and as code may drive it.
    // Starts editing a cell of the current row (tecla: the key that starts it, 0 for none).
    bool editarCelda(int col, int tecla = 0);
    // A choice picked from the cell's value list.
    void seleccionarEnLista();
    // Accepts the edited cell with a typed or chosen value; false when it was refused.
    bool terminarCelda(const Variant& valor);
    // Closes the edited cell keeping its value.
    void cerrarCelda();
    // Escape: abandons the edited cell, or else the unsaved row.
    void cancelarEdicion();
    // Writes the current row if it has edits; false when it was kept unsaved (the failure went
    // to the Error event).
    bool confirmarFila();
    // Writes the current row from code: a refusal raises 6160.
    void Update();
    // Deletes the current row (the add-new line abandons its new row).
    bool eliminarFila();
    // Toggles a check-box cell of the current row.
    bool alternarCasilla(int col);
    void clicEncabezado(int col);
    void clicBoton(int col);

signals:
    // A new row is about to start on the add-new line; cancel keeps the line empty.
    void BeforeInsert(bool& cancel);
    void OnAddNew();
    void BeforeColEdit(int col, int tecla, bool& cancel);
    void ComboSelect(int col);
    void BeforeColUpdate(int col, const Variant& valorAnterior, bool& cancel);
    void AfterColUpdate(int col);
    void AfterColEdit(int col);
    void BeforeUpdate(bool& cancel);
    void AfterUpdate();
    void AfterInsert();
    void BeforeDelete(bool& cancel);
    void AfterDelete();
    void ButtonClick(int col);
    void RowColChange(int filaAnterior, int colAnterior);
    void HeadClick(int col);
    // response starts at 1 (the grid shows the failure); 0 keeps the grid silent.
    void Error(int dataError, int& response);
    void UnboundColumnFetch(int marca, int col, Variant& valor);
    void Click();
    void DblClick();
    void LostFocus();
    // A key that gives a character (Enter is 13); setting the code to 0 swallows it.
    void KeyPress(int& keyAscii);

protected:
    bool edit(const QModelIndex& indice, EditTrigger disparador, QEvent* evento) override;
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint pista) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    void instalarModelo(ModeloGrid* modelo);
    void aplicarColumna(int indice);
    void aplicarColumnas();
    void mostrarActual();
    bool informarError(int numero, const QString& descripcion);
    bool escribirFila(bool desdeCodigo);
    void terminarEdicionCelda(int col);

    ModeloGrid* m_modelo = nullptr;
    bool m_conservarColumnas = false;
    bool m_permiteBorrar = false;
    bool m_permiteAgregar = false;
    bool m_permiteActualizar = true;
    int m_fila = 0;
    int m_col = 0;
    bool m_editandoCelda = false;
    int m_colEditada = -1;
    bool m_confirmando = false;
    bool m_sincronizando = false;
    int m_ultimoNumero = 0;
    QString m_ultimaDescripcion;
};

} // namespace grid
