#include "events/CAtete.h"

#include "data/ConexionesAbiertas.h"
#include "platform/db/Recordset.h"

int32_t CAtete::ObtenerSiguienteID()
{
    const Variant mayor = ConexionesAbiertas::dao().conexion()->valorEscalar(QStringLiteral("SELECT MAX(IDAtete) FROM Atetes"));
    return mayor.sinValor() ? 1 : static_cast<int32_t>(mayor.toLong()) + 1;
}
