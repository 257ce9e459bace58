// The installations-window behaviour of a fattening farm, worked by lots.
#pragma once

#include "installations/IPotreroBehaviour.h"

#include <QPointer>
#include <QWidget>

class CPotreroCebaBhvr : public IPotreroBehaviour {
public:
    void setContext(QWidget* ventana) override;
    void AbrirFicha() override;
    void AbrirFichaKeyPress(int keyAscii) override;
    void CargarPotrero(bool bIncluidos, int potrero) override;
    void LvwAnimalesMouseUp(int button, int shift, float x, float y) override;
    void AbrirFichaPorID(int id) override;

    QWidget* contexto() const { return m_contexto; }

private:
    QPointer<QWidget> m_contexto;
};
