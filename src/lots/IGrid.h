// A grid controller: turns one editable grid of a host window into the editor of one kind of
// record. The host asks the grid factory for a controller by code and keeps it while the grid
// shows that kind of record.
#pragma once

class QWidget;

class IGrid {
public:
    virtual ~IGrid() = default;

    // The window that holds the grid; lot-bound controllers read it as `ILote`. Set after the
    // grid, because most controllers lay out and fill their grid when they receive it.
    virtual void setContext(QWidget* ventana) = 0;
    // The grid to serve; from then on the controller receives its events.
    virtual void setGrid(QWidget* grilla) = 0;
    // 1: the grid lists the stored rows of the host's current lot; any other value: it shows no
    // stored row and takes new ones.
    virtual void SetEditability(int modo) = 0;
};
