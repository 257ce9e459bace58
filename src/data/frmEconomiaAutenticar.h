// Asks for the economy password of the economic report, reading its parameter row.
#pragma once

#include "data/frmClaveBase.h"

class frmEconomiaAutenticar : public frmClaveBase {
    Q_OBJECT
public:
    explicit frmEconomiaAutenticar(QWidget* padre = nullptr);

protected:
    void cmdAceptar_Click() override;
};
