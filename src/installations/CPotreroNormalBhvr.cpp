#include "installations/CPotreroNormalBhvr.h"

void CPotreroNormalBhvr::setContext(QWidget* ventana)
{
    m_contexto = ventana;
}

// The list, its menu and the record cards arrive with the installations window itself; until
// then these operations have nothing to act on.

void CPotreroNormalBhvr::AbrirFicha() {}

void CPotreroNormalBhvr::AbrirFichaKeyPress(int) {}

void CPotreroNormalBhvr::CargarPotrero(bool, int) {}

void CPotreroNormalBhvr::LvwAnimalesMouseUp(int, int, float, float) {}

void CPotreroNormalBhvr::AbrirFichaPorID(int) {}
