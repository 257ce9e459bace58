// The full path of the farm file opened last. Every open keeps it once both connections are
// open; the external backup copies that file. Closing the farm does not clear it.
#pragma once

#include <QString>

extern QString gRutaArchivoFinca;
