// The serial ports and speeds of the chip reader and of the scale and the reader's wait time,
// kept as farm parameters ("PuertoSensor", "PuertoBascula", "TiempoEsperaSensor",
// "VelocidadSensor", "VelocidadBascula") and stored from the parameters window as one action.
#pragma once

#include <QString>

namespace PuertosLector {

// The speeds offered, in their order.
extern const char* const Velocidades[10];

struct Ajustes {
    int puertoSensor = 0;   // 0: "Seleccionar Puerto" (none chosen)
    int puertoBascula = 0;
    QString tiempoEspera;
    QString velocidadSensor;
    QString velocidadBascula;
};

enum class Resultado { Guardado, MismoPuerto };
// Stores the choice: refused when both ports are the same chosen port; a port not chosen keeps
// the stored one; the wait time only when it is a number (`tiempoValido` tells); the speeds
// always. Existing rows are updated; none is made here.
Resultado aplicar(const Ajustes& a, bool& tiempoValido);

} // namespace PuertosLector
