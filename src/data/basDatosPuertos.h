// The serial speeds of the chip reader and of the scale, kept as farm parameters
// ("VelocidadSensor", "VelocidadBascula") with a default of 9600.
#pragma once

#include <QString>

namespace basDatos {

// The stored speed of the parameter; when it is missing, empty or 0 the parameter is set to
// "9600" and 9600 is returned. Failures (no farm open, a value that is not a number) reach the
// caller.
int ObtenerVelocidadPuerto(const QString& nombre);
int ObtenerVelocidadSensor();
int ObtenerVelocidadBascula();

} // namespace basDatos
