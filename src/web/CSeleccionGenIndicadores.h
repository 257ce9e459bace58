// Selection behaviour that switches the dashboard indicators on and off.
#pragma once

#include "web/ISeleccionGenericaBhvr.h"

class CSeleccionGenIndicadores : public ISeleccionGenericaBhvr {
public:
    void Aceptar(const std::vector<ElementoSeleccion>& elementos) override;
    void ConfigurarForm(QWidget* dialogo) override;
};
