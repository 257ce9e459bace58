// Defines the economy password of the economic report by inserting its parameter row.
#pragma once

#include "data/frmClaveBase.h"

class frmEconomiaCrearClave : public frmClaveBase {
    Q_OBJECT
public:
    explicit frmEconomiaCrearClave(QWidget* padre = nullptr);

protected:
    void cmdAceptar_Click() override;
};
