// The piglets of a litter ("Detalle crías camadas"), to tick the ones a litter event concerns:
// the piglets still present for a cross-fostering (kind 0) or a death (kind 1), those not weaned
// yet for a weaning (kind 2). "Aceptar" takes the ticks only when exactly the number asked is
// ticked; "Cancelar" and the close box give them up.
#pragma once

#include "events/basCamada.h"

#include <QDialog>
#include <memory>

namespace grid {
class DataGrid;
class XArrayDB;
} // namespace grid
class QPushButton;

class frmDetalleCamada : public QDialog {
    Q_OBJECT
public:
    explicit frmDetalleCamada(QWidget* padre = nullptr);

    int TipoGridCria = 0;
    int CantidadChequeable = 0;
    // Loads the litter's piglets for the kind.
    void setIDCamada(int32_t idCamada);
    // 1 accepted, 2 otherwise.
    int DialogResult() const { return m_resultado; }
    // One row per piglet in the column order the piglet routines read for the kind.
    basCamada::ArregloCrias ArrayResultado() const;

    grid::DataGrid* grdCrias;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

private:
    void cmdAceptar_Click();
    int columnaMarca() const { return TipoGridCria == 1 ? 4 : 3; }
    std::shared_ptr<grid::XArrayDB> m_crias;
    int m_resultado = 2;
};
