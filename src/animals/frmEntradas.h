// The window of mass exits and re-entries: one grid row per animal that leaves the farm (or comes
// back to it), bound to an empty updatable result set of `SalidaAnimales` (or `EntradaAnimales`),
// so that the grid collects new rows only. Each cell is checked as it is entered and each row as
// it is left; a row that passes writes its animal, stays and weighing and then the row itself, as
// one user action. The kind (1 exits, 2 re-entries) is taken from `gTipoMovimiento` whenever the
// layout is built: when the window loads and at every click of its tab.
#pragma once

#include "animals/SalidaAnimalGrabado.h"
#include "platform/core/Variant.h"

#include <QDate>
#include <QDialog>
#include <memory>

class AccionUsuario;
class Trampa;
class QGroupBox;
class QPushButton;

namespace controls {
class TabStrip;
}
namespace db {
class Recordset;
}
namespace grid {
class DataGrid;
}

class frmEntradas : public QDialog {
    Q_OBJECT
public:
    explicit frmEntradas(QWidget* padre = nullptr);
    ~frmEntradas() override;

    // Empties the grid's columns, builds the layout of the kind and takes today as the last date.
    void Form_Load();
    void CargarRejilla();
    void AlistarRejillaSalidas();
    void AlistarRejillaReingresos();

    // Fills a column's value list from a table: the field at `posValor` stored, the field at
    // `posTexto` shown, sorted by the shown text. The animals are those the kind can move.
    void CargarComboGeneral(const QString& tabla, int columna, int posValor, int posTexto, const QString& orden);
    // Adds the table's newest row to a column's value list; its id.
    int32_t AdicionaDatosCombo(const QString& tabla, int columna, int posValor, int posTexto);

    // Columns of both layouts: the date, the animal and the list (exit motive or origin); then
    // the exits' destination, weight and value, or the re-entries' weight and value.
    static constexpr int ColFecha = 0;
    static constexpr int ColAnimal = 1;
    static constexpr int ColLista = 2;
    static constexpr int ColDestino = 3;
    static constexpr int ColPesoSalida = 4;
    static constexpr int ColValorSalida = 5;
    static constexpr int ColPesoReingreso = 3;
    static constexpr int ColValorReingreso = 4;

    int tipoMovimiento() const { return m_iTipoMovimiento; }
    QDate ultimaFecha() const { return m_dUltimaFecha; }

    controls::TabStrip* tabDatos;
    QGroupBox* Frame1;
    grid::DataGrid* grdRegistro;
    QPushButton* cmdApply;
    QPushButton* cmdCancel;

    // Grid events.
    void grdRegistro_BeforeColEdit(int col);
    void grdRegistro_ComboSelect(int col);
    void grdRegistro_OnAddNew();
    void grdRegistro_UnboundColumnFetch(int marca, int col, Variant& valor);
    void grdRegistro_BeforeColUpdate(int col, bool& cancel);
    void grdRegistro_BeforeUpdate(bool& cancel);
    void grdRegistro_AfterUpdate();
    void grdRegistro_Error(int numero, int& respuesta);

protected:
    void done(int resultado) override;

private:
    // Drops the layout and the result set before, and binds the grid to a new empty one.
    bool abrirRegistro(Trampa& t, const QString& titulo, const QString& sql);
    // Cell checks of each kind, on the value as typed; a refusal raises `m_bRechazado`.
    void ValidaSalida(int col);
    void ValidaReingreso(int col);
    // The text typed into a list cell, also when it named an entry of the list.
    QString textoTecleado(int col) const;
    // The row check, then the writes of a row that passes.
    void ValidaFila(int ultimaRequerida);
    // A typed motive, destination or origin: asks to create it and puts its id into the cell.
    void crearEnLista(int col, const QString& tabla, const QString& campo, const QString& texto);
    // An exit date before the animal's entry into the farm takes the entry date.
    void revisarFechaIngreso();
    QDate fechaDeFila() const;
    void rechazar(const QString& mensaje);

    int m_iTipoMovimiento = 0;
    std::shared_ptr<db::Recordset> m_rsRegistro;
    std::shared_ptr<db::Recordset> m_rsClon;
    QDate m_dUltimaFecha;
    bool m_bRechazado = false;
    // The current cell's value was picked from its list: the next cell check passes it.
    bool m_comboSeleccionado = false;
    bool m_revisarIngreso = false;
    // The writes of the row being left, open until the grid has written the row itself.
    std::unique_ptr<AccionUsuario> m_accion;
};
