// What every grid controller keeps: the grid it serves, the host window and the load mode. The
// controllers of each kind of record derive from it and add their layout and rows.
#pragma once

#include "lots/IGrid.h"
#include "platform/core/Variant.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <vector>

class ILote;
class QString;
class Trampa;
namespace grid {
class DataGrid;
}

class CGridBase : public IGrid {
public:
    ~CGridBase() override;
    void setContext(QWidget* ventana) override;
    void setGrid(QWidget* grilla) override;
    void SetEditability(int modo) override;

    QWidget* grilla() const { return m_grilla; }
    QWidget* contexto() const { return m_contexto; }
    int modo() const { return m_modo; }
    // The host as a window with a current lot; none when it is not one.
    ILote* lote() const;

protected:
    explicit CGridBase(int modoInicial = 0) : m_modo(modoInicial) {}
    // The grid as an editable data grid; none when the grid given is another kind of widget.
    grid::DataGrid* datos() const;
    // Keeps a connection to the grid's events for as long as the controller lives: a controller
    // the host has dropped no longer answers its grid.
    void conectar(QMetaObject::Connection conexion) { m_conexiones.push_back(std::move(conexion)); }

    // What the editors of synchronised tables do alike: a new row gets the modification stamp
    // and a new GUID as it begins (a failure ends the stamping quietly); every committed cell
    // stamps the row; a row's deletion record is written before the row goes (the row stays when
    // its GUID cannot be read); the grid shows no data error of its own.
    void sellarFilasNuevas(const QString& columnaGuid);
    void sellarCeldasEditadas();
    void registrarEliminaciones(int numeroTabla, const QString& columnaGuid);
    void callarErrores();
    // The first and the last steps of a layout: the grid emptied of its columns and bound to the
    // rows of the statement (steps 1 and 2); then its columns kept and the grid bound again.
    bool enlazarGrilla(Trampa& t, const QString& sql, const std::vector<Variant>& valores = {});
    // The grid takes new rows and lets its rows be changed and deleted, whatever its host set.
    void permitirEdicion();
    void conservarColumnas(Trampa& t, int paso);

private:
    QPointer<QWidget> m_grilla;
    QPointer<QWidget> m_contexto;
    int m_modo;
    std::vector<QMetaObject::Connection> m_conexiones;
};
