#include "listings/criterios/Emparejadores.h"

#include "listings/ConexionListados.h"
#include "platform/db/Conexion.h"

namespace criterios {

void registrarEmparejadores()
{
    registrarEmparejadoresLote();
    registrarEmparejadoresInstalacion();
    registrarEmparejadoresAnimal();
}

int32_t primerId(const QString& sql, const std::vector<Variant>& parametros)
{
    const Variant v = ConexionListados::finca().valorEscalar(sql, parametros);
    return v.sinValor() ? 0 : static_cast<int32_t>(v.toLong());
}

QDate diaSiguiente(const QDateTime& fecha)
{
    return fecha.date().addDays(1);
}

} // namespace criterios
