#include "listings/personalizado/RazaListado.h"

#include "listings/personalizado/LecturasTexto.h"
#include "platform/db/Conexion.h"

#include <QStringList>

namespace RazaListado {

QString texto(db::Conexion& conexion, int32_t idAnimal)
{
    const auto r = conexion.consultar(
        QStringLiteral("SELECT r.Num1, r.Den1, r1.NombreCorto, r.Num2, r.Den2, r2.NombreCorto, r.Num3, r.Den3, r3.NombreCorto, "
                       "r.Num4, r.Den4, r4.NombreCorto FROM RazaAnimales r "
                       "LEFT JOIN Razas r1 ON r1.IDRaza = r.IDRaza1 LEFT JOIN Razas r2 ON r2.IDRaza = r.IDRaza2 "
                       "LEFT JOIN Razas r3 ON r3.IDRaza = r.IDRaza3 LEFT JOIN Razas r4 ON r4.IDRaza = r.IDRaza4 "
                       "WHERE r.IDAnimal = ? LIMIT 1"),
        {idAnimal});
    QStringList partes;
    if (!r.filas.empty()) {
        const auto& f = r.filas[0];
        for (int k = 0; k < 4; ++k) {
            const Variant& num = f[3 * k];
            const Variant& den = f[3 * k + 1];
            const Variant& nombre = f[3 * k + 2];
            if (nombre.esNull())
                break;
            if (num.esNull() || num.toDouble() == 0.0 || den.esNull() || den.toDouble() == 0.0)
                continue;
            partes << QString::number(static_cast<long long>(LecturasTexto::redondearPar(100.0 * num.toDouble() / den.toDouble())))
                          + nombre.toString();
        }
    }
    return partes.isEmpty() ? QStringLiteral("-") : partes.join('_');
}

} // namespace RazaListado
