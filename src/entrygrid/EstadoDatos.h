// What the data-entry window keeps between the events of its grid: the controller that serves
// the grid, the clone of the bound recordset that the computed columns read, the focus guard,
// and what the checks found for the row being typed (dates of the lactation, gestation days,
// abortion data, the piglets picked, the last technician and member of a visit).
#pragma once

#include "lots/FechaFilaNueva.h"
#include "platform/core/Variant.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

class IGrid;
namespace grid {
class XArrayDB;
}
namespace db {
class Recordset;
}

struct EstadoDatos {
    // The controller that serves the grid, or none while the window's own handlers do.
    std::shared_ptr<IGrid> oGrid;
    // Tab keys served by a controller: key -> controller code.
    QHash<QString, int> dicGridsExternos;
    // Clone of the bound recordset kept by the layouts whose computed columns read it.
    std::shared_ptr<db::Recordset> oRsClon;
    // While set, the grid losing the focus neither re-reads the grid nor lays the tab out again
    // (a dialog opened from the grid takes the focus).
    bool bDialogoAbierto = false;
    // Description of the supply or treatment row as it was when its editing started.
    QString sInsumoActual;
    // Key that started the editing of column 0 of the current row (-1 after load and after each
    // date put into a new row; 32 is the space bar).
    int iTeclaInicioEdicion = -1;
    // The date of the last row the row update accepted (today after load): the sticky date of
    // new rows.
    FechaFilaNueva fechaFila;
    // Milk-record dates found by the picks.
    QDate FechaOrdeno;
    QDate FechaUltimoControl;
    // Gestation days of the last pregnancy check a pick found.
    int DiasGestacion = 0;
    // Diagnosis of the curative record written for a farrowing.
    int Diagnostico = 0;
    // The piglets chosen in the last piglet window of the client mode, one row each in the
    // window's column order; none before the first.
    std::shared_ptr<grid::XArrayDB> oArrayCrias;
    // Foetal age and remarks of the abortion picked in the farrowing grid.
    int iEdadFeto = 0;
    QString sObservacionesAborto;
    // Technician and member of the last visit row that reached its row check (0 until then).
    int iUltimoTecnico = 0;
    int iUltimoSocio = 0;
};
