#include "installations/CPotreroCebaBhvr.h"

void CPotreroCebaBhvr::setContext(QWidget* ventana)
{
    m_contexto = ventana;
}

// The list, its menu and the record cards arrive with the installations window itself; until
// then these operations have nothing to act on.

void CPotreroCebaBhvr::AbrirFicha() {}

void CPotreroCebaBhvr::AbrirFichaKeyPress(int) {}

void CPotreroCebaBhvr::CargarPotrero(bool, int) {}

void CPotreroCebaBhvr::LvwAnimalesMouseUp(int, int, float, float) {}

void CPotreroCebaBhvr::AbrirFichaPorID(int) {}
