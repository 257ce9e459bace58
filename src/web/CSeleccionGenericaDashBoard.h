// Selection behaviour that chooses a saved dashboard page and opens it.
#pragma once

#include "web/ISeleccionGenericaBhvr.h"

class CSeleccionGenericaDashBoard : public ISeleccionGenericaBhvr {
public:
    void Aceptar(const std::vector<ElementoSeleccion>& elementos) override;
    void ConfigurarForm(QWidget* dialogo) override;
};
