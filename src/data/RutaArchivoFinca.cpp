#include "data/RutaArchivoFinca.h"

QString gRutaArchivoFinca;
