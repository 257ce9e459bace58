// Defines the accounting password (`iTipoPassword` 1) or the economy password (any other
// value) through the farm-parameter holder, in its protected form.
#pragma once

#include "data/frmClaveBase.h"

class frmCrearClave : public frmClaveBase {
    Q_OBJECT
public:
    explicit frmCrearClave(QWidget* padre = nullptr);

    int iTipoPassword() const { return m_tipo; }
    void setiTipoPassword(int tipo);

protected:
    void cmdAceptar_Click() override;

private:
    int m_tipo = 0;
};
