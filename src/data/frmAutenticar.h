// Asks for the accounting password (`iTipoAutenticacion` 1) or the economy password (any
// other value), checked against the value stored in the farm file at this moment.
#pragma once

#include "data/frmClaveBase.h"

class frmAutenticar : public frmClaveBase {
    Q_OBJECT
public:
    explicit frmAutenticar(QWidget* padre = nullptr);

    int iTipoAutenticacion() const { return m_tipo; }
    void setiTipoAutenticacion(int tipo) { m_tipo = tipo; }

protected:
    void cmdAceptar_Click() override;

private:
    int m_tipo = 0;
};
