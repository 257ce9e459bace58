// What every grid controller keeps: the grid it serves, the host window and the load mode. The
// controllers of each kind of record derive from it and add their layout and rows.
#pragma once

#include "lots/IGrid.h"

#include <QPointer>
#include <QWidget>

class ILote;

class CGridBase : public IGrid {
public:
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

private:
    QPointer<QWidget> m_grilla;
    QPointer<QWidget> m_contexto;
    int m_modo;
};
