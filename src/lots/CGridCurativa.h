// Grid controller of the curative treatments of animals (`Curativa`): date, animal, diagnosis,
// treatment, quantity, adult or litter, and supplies account; the animal list comes with the
// first date accepted; a diagnosis typed that is not in the list can be created on the spot. The
// shared steps are those of every treatment grid.
#pragma once

#include "lots/CGridTratamiento.h"

class CCurativa;

class CGridCurativa : public CGridTratamiento {
public:
    CGridCurativa();
    ~CGridCurativa() override;

private:
    void AlistarRejilla() override;
    bool validarCelda(int col) override;
    void alElegir(int col) override;
    QString procesarFila(CKardexSalida& salida) override;

    std::unique_ptr<CCurativa> m_curativa;
};
