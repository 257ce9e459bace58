#include "sync/basActualizador.h"

#include "data/ConexionFinca.h"
#include "data/Trampa.h"
#include "data/VersionPrograma.h"
#include "platform/core/ErrorEjecucion.h"

namespace basActualizador {

void RegistrarNumeroVersion()
{
    Trampa t("RegistrarNumeroVersion", "basActualizador");
    t.paso(1, [&] {
        if (!gBaseDatos)
            throw ErrorEjecucion(NumError::ObjetoNoEstablecido, "La variable de objeto no está establecida.");
        auto conexion = gBaseDatos->conexion();
        const QString numero = VersionPrograma::TextoConstruccion();
        const int cambiadas = conexion->ejecutar(
            QStringLiteral("UPDATE ParametrosVarios SET Valor = ? WHERE Nombre = 'ConstruccionBase'"), {numero});
        if (cambiadas == 0)
            conexion->ejecutar(QStringLiteral("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('ConstruccionBase', ?)"),
                               {numero});
    });
}

} // namespace basActualizador
