#include "common/PuertoDispositivo.h"

#include "data/ConexionFinca.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/dialogs/MsgBox.h"

namespace basFunciones {

int ObtenerPuerto(const QString& nombre)
{
    if (!gConexionADO)
        throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "La variable de objeto no está establecida.");
    auto rs = gConexionADO->abrirRecordset("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?", {nombre});
    int puerto = 0;
    if (!rs->Eof()) {
        const Variant v = rs->valor(0);
        if (!v.esNull()) {
            const int64_t n = v.toLong();
            if (n < -32768 || n > 32767)
                throw ErrorEjecucion(NumError::Desbordamiento, "Desbordamiento");
            puerto = static_cast<int>(n);
        }
    }
    rs->Close();
    if (puerto == 0) {
        if (nombre == QLatin1String("PuertoSensor"))
            dialogs::MsgBox(QStringLiteral("Es necesario que defina el puerto asociado al sensor."), dialogs::vbOKOnly);
        else if (nombre == QLatin1String("PuertoBascula"))
            dialogs::MsgBox(QStringLiteral("Es necesario que defina el puerto asociado a la bascula."), dialogs::vbOKOnly);
    }
    return puerto;
}

} // namespace basFunciones
