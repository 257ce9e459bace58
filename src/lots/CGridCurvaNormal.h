// The editors of the farm's two reference curves for growing pigs (a table of points, age in
// days to a value): the weight curve and the feed curve. The rows are read and written by the
// recordset bound to the grid, ordered by age; the controller lays the grid out when it gets
// its host, stamps a new row and every edited cell for the synchronisation, and records a
// deleted row's GUID before the row goes. Points are not checked: what the grid takes is kept.
#pragma once

#include "lots/CGridBase.h"

#include <QString>

class CGridCurvaNormal : public CGridBase {
public:
    // What tells one curve's table from the other's.
    struct Curva {
        const char* tabla;
        const char* columnaValor;
        const char* titulo;      // caption of the value column
        const char* columnaGuid;
        int numeroTabla;         // the table's number for the synchronisation's deletion records
    };

    void setGrid(QWidget* grilla) override;
    void setContext(QWidget* ventana) override;
    void SetEditability(int) override {}

protected:
    explicit CGridCurvaNormal(const Curva& curva) : m_curva(curva) {}

private:
    void AlistarRejilla();
    QString nombreClase() const;

    Curva m_curva;
};
