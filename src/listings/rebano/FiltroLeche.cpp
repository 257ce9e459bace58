#include "listings/rebano/FiltroLeche.h"

#include "data/ConexionFinca.h"
#include "listings/personalizado/TablasTrabajo.h"

#include <cmath>
#include <optional>

namespace filtroLeche {

namespace {

// The bonus columns a condition may name: a condition's column comes only from this list.
const char* const kBonificaciones[] = {"BonifVolumen", "BonifProteina", "BonifGrasa", "BonifSolidos", "BonifUFC",
                                       "BonifCCSS", "BonifReductasa", "BonifTemperatura", "BonifFrecRecol", "BonifOtros"};

// The columns of the milk market's work table, in its order.
const char* const kColumnas[] = {"IDMercado", "Cliente", "Fecha", "Fact Nº", "Inicio Prdo", "Final Prdo", "Prec Base",
                                 "Lts Leche", "Bon Vol", "% Prot", "Bon Prot", "% Grasa", "Bon Grasa", "Slds Ttls",
                                 "Bon Slds", "UFC", "Bon UFC", "CCSS", "Bon CCSS", "Reduc", "Bon Reduc", "Temp",
                                 "Bon Temp", "Frec Recol", "Bon Recol", "Otras Bon", "Bon Otros", "Prec Total",
                                 "Prom Total", "Lts Cuota", "Prec Cuota"};

// A number as typed, with a point or a comma before the decimals; none when it is no number.
std::optional<double> numero(const QString& texto)
{
    bool ok = false;
    const double n = QString(texto).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(n))
        return std::nullopt;
    return n;
}

std::optional<QString> columnaDe(const QString& bonificacion)
{
    for (const char* c : kBonificaciones)
        if (QString::fromLatin1(c).compare("Bonif" + bonificacion, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(c);
    return std::nullopt;
}

// A value as the work table holds numbers: a whole value without decimals ("5", not "5.0").
QString comoTexto(const QString& columna)
{
    const QString c = tablas::cita(columna);
    return "CASE WHEN typeof(" + c + ") = 'real' AND " + c + " = CAST(" + c + " AS INTEGER) THEN CAST(CAST(" + c
           + " AS INTEGER) AS TEXT) ELSE " + c + " END";
}

} // namespace

QStringList bonificaciones()
{
    QStringList r;
    const auto filas = gBaseDatos->conexion()->consultar(QStringLiteral("SELECT * FROM Mercado WHERE IDMercado IS NULL"));
    for (const auto& c : filas.columnas)
        if (c.nombre.left(5).toUpper() == QLatin1String("BONIF"))
            r << c.nombre.mid(5);
    return r;
}

QString validar(const Eleccion& e, const QDate& hoy)
{
    QString r;
    if (e.final < e.inicio)
        r += QStringLiteral("\r\n- La fecha inicial no puede ser mayor a la fecha inicial");
    if (e.final > hoy || e.inicio > hoy)
        r += QStringLiteral("\r\n- Las fechas de proyección no pueden ser mayores a la fecha actual");
    for (const QString* caja : {&e.mayorQue, &e.menorQue, &e.igualA})
        if (!caja->trimmed().isEmpty() && !numero(*caja)) {
            r += QStringLiteral("\r\n- Los valores de las bonificaciones deben ser numéricos");
            break;
        }
    return r;
}

void agregarVentas(const Eleccion& e)
{
    QStringList destino, origen;
    for (const char* c : kColumnas) {
        destino << tablas::cita(QString::fromUtf8(c));
        origen << comoTexto(QString::fromUtf8(c));
    }
    QString condicion = QStringLiteral("FechaVenta >= ? AND FechaVenta < ?");
    db::Parametros valores = {e.inicio.toString(Qt::ISODate), e.final.addDays(1).toString(Qt::ISODate)};
    if (e.comprador > 0) {
        condicion += QStringLiteral(" AND IDComprador = ?");
        valores.push_back(e.comprador);
    }
    const auto igual = numero(e.igualA), mayor = numero(e.mayorQue), menor = numero(e.menorQue);
    for (const QString& b : e.bonificaciones) {
        const auto columna = columnaDe(b);
        if (!columna)
            continue;
        // The exact value wins over the bounds; both bounds are included.
        if (igual) {
            condicion += " AND " + *columna + " = ?";
            valores.push_back(*igual);
        } else if (mayor && menor) {
            condicion += " AND " + *columna + " BETWEEN ? AND ?";
            valores.push_back(*mayor);
            valores.push_back(*menor);
        } else if (mayor) {
            condicion += " AND " + *columna + " > ?";
            valores.push_back(*mayor);
        } else if (menor) {
            condicion += " AND " + *columna + " < ?";
            valores.push_back(*menor);
        }
    }
    gBaseDatos->conexion()->ejecutar("INSERT INTO " + tablas::Personalizado + " (" + destino.join(", ") + ") SELECT "
                                         + origen.join(", ") + " FROM sb_MercadoLeche WHERE " + condicion
                                         + " ORDER BY Cliente, FechaVenta DESC, IDMercado DESC",
                                     valores);
}

} // namespace filtroLeche
