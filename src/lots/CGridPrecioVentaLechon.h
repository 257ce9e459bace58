// Grid controller of the sale price per kg by age band (`PrecioVentaLechon`): lays the grid out
// over the bands ordered by first age when it gets its host, stamps new rows and edited cells for
// the synchronisation, checks each row with the band record (refusing a band that crosses a
// stored one) before the grid writes it, and records a deleted row's GUID before the row goes.
#pragma once

#include "lots/CGridBase.h"

#include <memory>

class CPrecioVentaLechon;

class CGridPrecioVentaLechon : public CGridBase {
public:
    CGridPrecioVentaLechon();
    ~CGridPrecioVentaLechon() override;

    void setGrid(QWidget* grilla) override;
    void setContext(QWidget* ventana) override;
    void SetEditability(int) override {}

private:
    void AlistarRejilla();
    void CargarPrecioVentaLechon();
    bool grdDatos_BeforeUpdate();

    std::unique_ptr<CPrecioVentaLechon> m_banda;
};
