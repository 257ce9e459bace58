// The installations-window behaviour of a breeding farm, worked animal by animal: the list
// holds the animals present, a double click or Enter opens the animal record window, and the
// right button pops up the program's "Animal" menu.
#pragma once

#include "installations/CPotreroBhvrBase.h"

class CPotreroNormalBhvr : public CPotreroBhvrBase {
public:
    void setContext(QWidget* ventana) override;
    void AbrirFicha() override;
    void CargarPotrero(bool bIncluidos, int potrero) override;
    void LvwAnimalesMouseUp(int button, int shift, float x, float y) override;
    void AbrirFichaPorID(int id) override;

    // The item under the pointer at the last release of the left button; empty for none.
    QString itemRecordado() const { return m_item; }

protected:
    QString nombreClase() const override { return QStringLiteral("CPotreroNormalBhvr"); }

private:
    QString m_item;
};
