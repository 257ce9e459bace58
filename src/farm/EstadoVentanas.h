// Program-wide state that the context menus set for the record windows they open.
#pragma once

// The animal picked in a context menu (`gIDAnimalActual`) and the request that the animal record
// window show it (`gAbrirAnimalActual`) belong to that window.
#include "animals/EstadoVentanaAnimal.h"

// The installation on which the installation record window opens (`gIDPotreroActual`) belongs
// to that window.
#include "installations/EstadoInstalaciones.h"

// The listing mode of the criteria wizard (`gFiltroInforme`) belongs to the listing run.
#include "listings/VariablesListado.h"
