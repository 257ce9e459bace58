#include "web/CSeleccionGenIndicadores.h"

// The dialog and the dashboard pages arrive with the multi-farm dashboard; until then there is
// nothing to configure or act on.

void CSeleccionGenIndicadores::Aceptar(const std::vector<ElementoSeleccion>&) {}

void CSeleccionGenIndicadores::ConfigurarForm(QWidget*) {}
