#include "data/ModoIdentificacion.h"

int gTipoIdentificacion = 2;
