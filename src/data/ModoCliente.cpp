#include "data/ModoCliente.h"

bool gModoNubrecia = false;
