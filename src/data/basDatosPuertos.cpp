#include "data/basDatosPuertos.h"

#include "data/ConexionFinca.h"
#include "platform/core/ErrorEjecucion.h"

namespace basDatos {

namespace {

constexpr int VelocidadPorDefecto = 9600;

} // namespace

int ObtenerVelocidadPuerto(const QString& nombre)
{
    if (!gConexionADO)
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "La variable de objeto no está establecida.");
    auto rs = gConexionADO->abrirRecordset(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"), {nombre});
    const bool hayFila = !rs->Eof();
    int velocidad = 0;
    if (hayFila) {
        const Variant valor = rs->valor(0);
        if (!valor.esNull() && !valor.toString().isEmpty())
            velocidad = valor.toInt32();
    }
    if (velocidad == 0) {
        // A row that is there with no speed gets the default rather than a second row of the
        // same name, which the parameter readers would not see.
        if (hayFila)
            gConexionADO->Execute(QStringLiteral("UPDATE ParametrosVarios SET Valor = ? WHERE Nombre = ?"),
                                  {QStringLiteral("9600"), nombre});
        else
            gConexionADO->Execute(QStringLiteral("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)"),
                                  {nombre, QStringLiteral("9600")});
        velocidad = VelocidadPorDefecto;
    }
    return velocidad;
}

int ObtenerVelocidadSensor()
{
    return ObtenerVelocidadPuerto(QStringLiteral("VelocidadSensor"));
}

int ObtenerVelocidadBascula()
{
    return ObtenerVelocidadPuerto(QStringLiteral("VelocidadBascula"));
}

} // namespace basDatos
