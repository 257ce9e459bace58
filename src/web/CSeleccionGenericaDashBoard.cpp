#include "web/CSeleccionGenericaDashBoard.h"

// The dialog and the dashboard pages arrive with the multi-farm dashboard; until then there is
// nothing to configure or act on.

void CSeleccionGenericaDashBoard::Aceptar(const std::vector<ElementoSeleccion>&) {}

void CSeleccionGenericaDashBoard::ConfigurarForm(QWidget*) {}
