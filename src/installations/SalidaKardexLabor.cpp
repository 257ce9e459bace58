#include "installations/SalidaKardexLabor.h"

#include "data/CParametrosVarios.h"

namespace SalidaKardexLabor {

namespace {
Crear& registrada()
{
    static Crear c;
    return c;
}
} // namespace

void registrar(Crear crear)
{
    registrada() = std::move(crear);
}

bool CrearSalidaKardexDesdeElementos(int32_t elemento, const QString& fecha, int32_t motivo, double cantidad,
                                     int32_t cuenta, int32_t animal, const QString& usuario, QString& error)
{
    error.clear();
    if (registrada())
        return registrada()(elemento, fecha, motivo, cantidad, cuenta, animal, usuario, error);
    if (CParametrosVarios::Instancia()->valor(QStringLiteral("GrabarMovimientosKardex")) != QLatin1String("SI"))
        return true;
    error = QStringLiteral("El inventario de insumos no está disponible: la labor se guardó sin su salida de kárdex.");
    return false;
}

} // namespace SalidaKardexLabor
