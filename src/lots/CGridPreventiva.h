// Grid controller of the preventive treatments of animals (`PreventivaAplicada`): date, animal,
// treatment, quantity and supplies account; a treatment typed that is not in the list can be
// created on the spot; the quantity must be a number. The shared steps are those of every
// treatment grid.
#pragma once

#include "lots/CGridTratamiento.h"

class CPreventivaAplicada;

class CGridPreventiva : public CGridTratamiento {
public:
    CGridPreventiva();
    ~CGridPreventiva() override;

private:
    void AlistarRejilla() override;
    bool validarCelda(int col) override;
    QString procesarFila(CKardexSalida& salida) override;

    std::unique_ptr<CPreventivaAplicada> m_tratamiento;
};
