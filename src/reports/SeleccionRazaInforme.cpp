#include "reports/SeleccionRazaInforme.h"

#include <QStringList>

int32_t gIDRazaSeleccionada = 0;
QString gCondicionRaza;
QString gCondicionRazaAdicional;
QString gListaToros;

namespace SeleccionRazaInforme {

QString CondicionRaza(int32_t idRaza)
{
    QStringList pruebas;
    for (int k = 1; k <= 4; ++k)
        pruebas << QStringLiteral("RazaAnimales.IDRaza%1 = %2").arg(k).arg(idRaza);
    return QStringLiteral("(") + pruebas.join(QStringLiteral(" OR ")) + QStringLiteral(")");
}

} // namespace SeleccionRazaInforme
