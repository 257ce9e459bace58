// The serial port of the chip reader ("PuertoSensor") or of the scale ("PuertoBascula"), as
// the farm's parameters define it.
#pragma once

#include <QString>

namespace basFunciones {

// The port number of the named parameter; 0 when the parameter is missing, null or 0, after
// telling the user to define the sensor's or the scale's port (no message for other names).
// A value that is not a whole number reaches the caller (13, or 6 outside the 16-bit range).
int ObtenerPuerto(const QString& nombre);

} // namespace basFunciones
