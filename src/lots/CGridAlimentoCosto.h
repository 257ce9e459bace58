// Grid controller of the feed cost of the feeding plans (`AlimentoCosto`, the bands of every plan
// together): lays the grid out as soon as it gets the grid, with drop-down lists of plans and
// feed elements; a name typed instead of picked is offered as a new plan or feed element; an
// age committed fills its reference weight from the reference growth curve; each row is checked
// with the band record before the grid writes it; rows are stamped for the synchronisation and
// a deleted row's GUID is recorded before the row goes.
#pragma once

#include "lots/CGridBase.h"

#include <memory>

class CAlimentoCosto;

class CGridAlimentoCosto : public CGridBase {
public:
    CGridAlimentoCosto();
    ~CGridAlimentoCosto() override;

    void setGrid(QWidget* grilla) override;
    void SetEditability(int) override {}

    // The reference weight in kg at an age in days, rounded to two decimals (halves away from
    // zero); 0 without reference weights.
    static double ObtenerPesoNormal(double edad);

private:
    void AlistarRejilla();
    void CargarComboReferencia();
    void CrearReferenciaNueva();
    void CargarAlimentoCosto();
    void grdDatos_BeforeColUpdate(int col);
    bool grdDatos_BeforeUpdate();

    std::unique_ptr<CAlimentoCosto> m_banda;
    bool m_eligioDeLista = false;
};
