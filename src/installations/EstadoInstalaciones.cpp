#include "installations/EstadoInstalaciones.h"

#include "installations/IPotreroBehaviour.h"

int32_t gIDPotreroActual = 0;
bool gDatosModificados = false;
std::shared_ptr<IPotreroBehaviour> gPotreroBehaviour;
