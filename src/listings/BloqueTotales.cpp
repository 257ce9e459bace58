#include "listings/BloqueTotales.h"

#include "data/Trampa.h"
#include "listings/CeldasListado.h"
#include "listings/ConexionListados.h"
#include "listings/MotorListado.h"
#include "listings/VariablesListado.h"
#include "platform/db/Conexion.h"
#include "platform/grid/FormatoCelda.h"

#include <QStringList>

namespace basListados {

namespace {

bool es(const QString& nombre, const char* otro)
{
    return nombre.compare(QLatin1String(otro), Qt::CaseInsensitive) == 0;
}

bool tipoDoble(const QString& declarado)
{
    const QString t = declarado.toUpper();
    return t.contains(QLatin1String("DOUBLE")) || t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOAT"));
}

QString moneda(const Variant& v)
{
    if (v.sinValor())
        return TextoHtm(v);
    return grid::formatear(v.esNumero() ? v : Variant(v.toDouble()), QStringLiteral("Currency"));
}

} // namespace

QString ArmarTotales()
{
    static const char* const etiquetas[] = {"No.Datos", "Sumatoria", "Promedio", "Máximo", "Mínimo", "Mediana", "Agrupamientos"};
    Trampa t(QStringLiteral("ArmarTotales"), QStringLiteral("basListados"));
    db::Resultado totales;
    // A page written before any totals were made has none to show.
    if (!t.paso(1, [&] {
            db::Conexion& c = ConexionListados::finca();
            if (c.existeTabla(QStringLiteral("Totales")))
                totales = c.consultar(QStringLiteral("SELECT * FROM Totales"));
        }))
        return QString();
    const auto& tipos = MotorListado::DicCamposTipo();
    QStringList lineas;
    for (size_t p = 0; p < totales.filas.size(); ++p) {
        lineas << QStringLiteral("<TR>");
        if (p < 7)
            lineas << "<TH width='6%'>" + QString::fromUtf8(etiquetas[p]) + "</TH>";
        for (size_t i = 1; i < totales.columnas.size(); ++i) {
            const db::Columna& col = totales.columnas[i];
            if (es(col.nombre, "NombreAlterno") && !gVerIdentAlterna)
                continue;
            const Variant& v = totales.filas[p][i];
            QString celda;
            if (p == 2 && es(col.nombre, "Edad"))
                celda = v.toString().toHtmlEscaped();
            else if (p >= 1 && es(col.nombre, "Valor"))
                celda = moneda(v);
            else if (p == 2 && tipos.value(col.nombre) != 8 && tipoDoble(col.tipoDeclarado) && v.esNumero())
                celda = TextoHtm(grid::formatearNumero(v.toDouble(), QStringLiteral("0.0")));
            else
                celda = TextoHtm(v);
            lineas << "<TD><NOBR>" + celda + "</NOBR></TD>";
        }
        lineas << QStringLiteral("</TR>");
    }
    return lineas.isEmpty() ? QString() : lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace basListados
