// The item model behind an editable grid: the column layout, the add-new line after the last
// row, and the pending edit of one row, over a data source that concrete models provide (a
// recordset, a two-dimensional array). The edit is kept here until the row is written, so the
// source only ever sees whole rows.
#pragma once

#include "platform/core/Variant.h"

#include <QAbstractTableModel>
#include <functional>
#include <map>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(Variant)

namespace grid {

class Column;

class ModeloGrid : public QAbstractTableModel {
    Q_OBJECT
public:
    // The cell's stored value as a Variant (QVariant::fromValue<Variant>).
    static constexpr int RolValor = Qt::UserRole + 1;

    explicit ModeloGrid(QObject* parent = nullptr);
    ~ModeloGrid() override;

    // Column layout.
    int columnas() const { return static_cast<int>(m_columnas.size()); }
    Column& columna(int indice);
    const Column& columna(int indice) const;
    // Column by caption or data field, ignoring case; 9 when there is none.
    Column& columna(const QString& nombre);
    int indiceDe(const Column* c) const;
    // A new unbound column at a position (the end for -1); it starts hidden.
    Column& agregarColumna(int posicion = -1);
    void quitarColumna(int indice);
    void quitarColumnas();
    // One column per field of the source, captioned with the field's name.
    void columnasDesdeCampos();
    // Called by a column whose settings changed.
    void columnaCambiada(Column* c);

    // Index of a source field by name (ignoring case), -1 when none; the field a column shows.
    int indiceCampo(const QString& nombre) const;
    int campoDe(int columna) const;

    // The add-new line and what may be edited.
    bool permiteAgregar() const { return m_permiteAgregar; }
    void setPermiteAgregar(bool v);
    bool permiteActualizar() const { return m_permiteActualizar; }
    void setPermiteActualizar(bool v) { m_permiteActualizar = v; }
    // Rows of the source (the add-new line not counted).
    int filasDatos() const { return m_filas; }
    bool esLineaNueva(int fila) const { return fila == m_filas; }
    virtual bool actualizable() const { return true; }

    // The current row that columns read and write from code.
    int filaActual() const { return m_filaActual; }
    void setFilaActual(int fila) { m_filaActual = fila; }
    // Moves the source's own cursor to a row (recordsets keep their current row with the grid).
    virtual void posicionar(int fila) {}

    // Pending edit of one row.
    bool hayFilaPendiente() const { return m_p.fila >= 0; }
    int filaPendiente() const { return m_p.fila; }
    bool agregando() const { return m_p.fila >= 0 && m_p.nueva; }
    bool filaModificada() const { return m_p.fila >= 0 && m_p.modificada; }
    // Starts a new row on the add-new line with the columns' default values.
    void iniciarNueva();
    // Value of a cell: the pending one for the edited row, the source's otherwise.
    Variant valor(int fila, int columna) const;
    // Sets a cell of a row, starting that row's edit; 5 when another row has unsaved edits.
    void asignar(int fila, int columna, const Variant& v);
    // Writes the pending row to the source; the source's failure propagates and the edit stays.
    void escribirPendiente();
    void descartarPendiente();
    // Deletes a row of the source.
    void eliminar(int fila);
    // Reads the source again (a recordset is queried again); pending edits are dropped.
    void releer();
    // Takes the source as it is now (rows added or removed by other code).
    void refrescar();

    // Source row identity, stable while rows are added or deleted.
    virtual int marca(int fila) const { return fila; }
    virtual int filaDeMarca(int marca) const { return marca; }

    // A typed or chosen value made into what the column's field stores: a value item's text
    // becomes its value, text becomes a number, date or truth value by the field's type.
    // Raises 6156 when the value does not fit the field.
    Variant convertirEntrada(int columna, const Variant& entrada) const;

    // What an unbound column shows for a row: set by the grid to raise its fetch event.
    std::function<void(int marca, int columna, Variant& valor)> buscarNoEnlazada;

    // A snapshot of the pending edit, to undo a refused cell.
    struct Pendiente {
        int fila = -1;
        bool nueva = false;
        bool modificada = false;
        std::vector<Variant> valores;
        std::vector<bool> cambiados;
        std::map<int, Variant> noEnlazadas;
    };
    Pendiente instantanea() const { return m_p; }
    // Puts one cell back as it was in the snapshot; the row stays edited only when it was
    // before or when other cells changed since (`otrosCambios`).
    void deshacerCelda(int columna, const Pendiente& antes, bool otrosCambios);
    // Counts the cells set, so that a caller can tell whether others were set meanwhile.
    int contadorCambios() const { return m_cambios; }

    // Item model.
    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int rol = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

    // Source fields.
    virtual int camposFuente() const = 0;
    virtual QString nombreCampo(int campo) const = 0;
    // The field's type in the engine's DAO codes; 0 when any value goes.
    virtual int tipoCampo(int campo) const { return 0; }
    virtual int tamanoCampo(int campo) const { return 0; }

signals:
    // A column's settings changed (the view follows its width and visibility).
    void columnaModificada(int indice);

protected:
    // Source rows.
    virtual int filasFuente() const = 0;
    virtual Variant leer(int fila, int campo) const = 0;
    // Writes a row (-1: a new row after the last) with the fields marked as changed.
    virtual void escribir(int fila, const std::vector<Variant>& valores, const std::vector<bool>& cambiados) = 0;
    // Deletes a row in the store (a failure propagates); the model still shows it until
    // `quitarFila`, called while the view is told of the removal.
    virtual void borrar(int fila) = 0;
    virtual void quitarFila(int fila) {}
    virtual void recargar() {}
    virtual void alRefrescar() {}
    // Unbound columns map to source fields by position (two-dimensional arrays).
    virtual bool enlazaPorPosicion() const { return false; }
    // Begins a model reset and takes the source's row count.
    void tomarFilas();

private:
    void comenzarFila(int fila);
    void avisarFila(int fila);
    int lineasExtra() const { return (m_permiteAgregar || agregando()) ? 1 : 0; }

    std::vector<std::unique_ptr<Column>> m_columnas;
    Pendiente m_p;
    int m_filas = 0;
    int m_filaActual = 0;
    int m_cambios = 0;
    bool m_permiteAgregar = false;
    bool m_permiteActualizar = true;
};

} // namespace grid
