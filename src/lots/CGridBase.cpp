#include "lots/CGridBase.h"

#include "lots/ILote.h"

void CGridBase::setContext(QWidget* ventana)
{
    m_contexto = ventana;
}

void CGridBase::setGrid(QWidget* grilla)
{
    m_grilla = grilla;
}

void CGridBase::SetEditability(int modo)
{
    m_modo = modo;
}

ILote* CGridBase::lote() const
{
    return dynamic_cast<ILote*>(m_contexto.data());
}
