#include "farm/PuertosLector.h"

#include "data/AccionUsuario.h"
#include "farm/ParametroFinca.h"

namespace PuertosLector {

const char* const Velocidades[10] = {"2400", "4800", "7200", "9600", "14400", "19200", "38400", "57600", "115200", "128000"};

Resultado aplicar(const Ajustes& a, bool& tiempoValido)
{
    if ((a.puertoSensor != 0 || a.puertoBascula != 0) && a.puertoSensor == a.puertoBascula)
        return Resultado::MismoPuerto;
    bool numero = false;
    a.tiempoEspera.trimmed().toDouble(&numero);
    tiempoValido = numero;
    AccionUsuario accion;
    if (a.puertoSensor != 0)
        ParametroFinca::actualizar(QStringLiteral("PuertoSensor"), QString::number(a.puertoSensor));
    if (a.puertoBascula != 0)
        ParametroFinca::actualizar(QStringLiteral("PuertoBascula"), QString::number(a.puertoBascula));
    if (tiempoValido)
        ParametroFinca::actualizar(QStringLiteral("TiempoEsperaSensor"), a.tiempoEspera);
    ParametroFinca::actualizar(QStringLiteral("VelocidadSensor"), a.velocidadSensor);
    ParametroFinca::actualizar(QStringLiteral("VelocidadBascula"), a.velocidadBascula);
    accion.confirmar();
    return Resultado::Guardado;
}

} // namespace PuertosLector
