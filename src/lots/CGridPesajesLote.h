// Grid controller of the weighings of a lot (`Pesajes` rows whose animal is the lot): the date,
// the lot (hidden when the host shows one lot, a list of every lot otherwise), the mean weight of
// one animal and the lot's mean age at the date, worked out from its entries. New rows take the
// host's lot, a stamp, a GUID and the date of the last row whose date or lot changed; each row is
// checked by the weighing record before the grid writes it; a deletion is asked and leaves its
// deletion record, both in one action.
#pragma once

#include "lots/AccionDeFila.h"
#include "lots/CGridRecargable.h"
#include "lots/FechaFilaNueva.h"

#include <QDate>
#include <memory>

class CPesaje;

class CGridPesajesLote : public CGridRecargable {
public:
    CGridPesajesLote();
    ~CGridPesajesLote() override;

    void setGrid(QWidget* grilla) override;

    // The rows shown: the host lot's weighings by date in mode 1, none otherwise.
    QString ObtenerConsulta() const;

private:
    void AlistarRejilla() override;
    void CargarPesaje();
    int32_t loteAnfitrion() const;
    void grdDatos_BeforeColEdit(int col, int tecla);
    void grdDatos_BeforeColUpdate(int col);
    void grdDatos_OnAddNew();
    bool grdDatos_BeforeUpdate();
    bool grdDatos_BeforeDelete();
    void grdDatos_Error(int numero, int& respuesta);

    FechaFilaNueva m_fecha;
    // A deletion and its deletion record land together.
    AccionDeFila m_accion{QStringLiteral("CGridPesajesLote"), 1};
    std::unique_ptr<CPesaje> m_pesaje;
};
