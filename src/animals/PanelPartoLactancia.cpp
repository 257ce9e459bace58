// The lactation of a parity on the parity panel: the milk controls with the lactation's total
// and 305-day production integrated between controls, its length and averages, the dry-off that
// ends it, and the female's open days.
#include "animals/PanelParto.h"

#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "events/DiaEvento.h"
#include "platform/grid/FormatoCelda.h"

#include <cmath>

namespace PanelParto {

namespace {

QString entero(double v)
{
    return QString::number(static_cast<long long>(std::nearbyint(v)));
}

} // namespace

Lactancia Totales(const std::vector<Control>& controles, const QDate& parto)
{
    Lactancia l;
    if (controles.empty())
        return l;
    for (auto it = controles.rbegin(); it != controles.rend(); ++it) {
        l.controles.push_back({TextoFecha(it->fecha) + QString(7, QLatin1Char(' ')) + grid::formatearNumero(it->litros, QStringLiteral("###.00")),
                               static_cast<int>(l.controles.size()) + 1});
        if (it->primero)
            l.primerOrdeno = TextoFecha(it->fecha);
    }
    const bool conOrdeno = !l.primerOrdeno.isEmpty();

    // The area under the litres between controls; the oldest control starts the curve (on the
    // day before it when it is the first milking).
    double total = 0;
    double p305 = 0;
    QDate fechaPrevia = controles.front().primero ? controles.front().fecha.addDays(-1) : controles.front().fecha;
    double litrosPrevios = controles.front().litros;
    for (size_t i = 1; i < controles.size(); ++i) {
        const Control& c = controles[i];
        const double area = fechaPrevia.daysTo(c.fecha) * (litrosPrevios + c.litros) / 2;
        total += area;
        if (conOrdeno) {
            if (parto.daysTo(c.fecha) < 306) {
                p305 += area;
            } else if (!l.corte305) {
                p305 += fechaPrevia.daysTo(parto.addDays(304)) * (litrosPrevios + c.litros) / 2;
                l.corte305 = true;
            }
        }
        fechaPrevia = c.fecha;
        litrosPrevios = c.litros;
    }
    long long duracion = -1;
    if (conOrdeno) {
        duracion = parto.addDays(-1).daysTo(controles.back().fecha);
        l.duracion = QString::number(duracion);
    }
    l.litros = entero(total);
    l.produccion305 = entero(p305);
    if (duracion >= 305)
        l.promedio305 = grid::formatearNumero(static_cast<double>(std::nearbyint(p305)) / 305, QStringLiteral("####.00"));
    return l;
}

Lactancia LeerLactancia(Trampa& t, int32_t idAnimal, const Ventana& v)
{
    Lactancia l;
    if (!v.parto.isValid()) {
        l.controles.push_back({QStringLiteral("No hay controles registrados para este parto"), 0});
        return l;
    }
    t.setPaso(102);
    t.paso([&] {
        db::Parametros p{idAnimal};
        QString condicion;
        if (v.siguiente.isValid()) {
            condicion = QStringLiteral("Fecha >= ? AND Fecha < ?");
            p.push_back(DiaEvento::desde(v.parto.addDays(-1)));
            p.push_back(DiaEvento::desde(v.siguiente));
        } else {
            condicion = QStringLiteral("Fecha >= ?");
            p.push_back(DiaEvento::desde(v.parto));
        }
        const db::Resultado r = ConexionesAbiertas::dao().conexion()->consultar(
            QStringLiteral("SELECT Fecha, Litros, EsPrimero FROM ControlLechero WHERE IDAnimal = ? AND ") + condicion
                + QStringLiteral(" ORDER BY Fecha"),
            p);
        std::vector<Control> controles;
        for (const auto& f : r.filas)
            controles.push_back({f[0].toDate().date(), f[1].sinValor() ? 0.0 : f[1].toDouble(), !f[2].sinValor() && f[2].toBool()});
        l = Totales(controles, v.parto);
        if (controles.empty())
            l.controles.push_back({QStringLiteral("No hay controles registrados para este parto"), 0});
    });
    return l;
}

void LeerSecado(Trampa& t, int32_t idAnimal, const Ventana& v, Lactancia& l)
{
    if (!v.parto.isValid())
        return;
    t.setPaso(119);
    t.paso([&] {
        db::Parametros p{idAnimal};
        QString condicion;
        if (v.siguiente.isValid()) {
            condicion = QStringLiteral("Fecha >= ? AND Fecha < ?");
            p.push_back(DiaEvento::desde(v.parto));
            p.push_back(DiaEvento::hasta(v.siguiente));
        } else {
            condicion = QStringLiteral("Fecha >= ?");
            p.push_back(DiaEvento::hasta(v.parto));
        }
        const Variant secado = ConexionesAbiertas::dao().conexion()->valorEscalar(
            QStringLiteral("SELECT Fecha FROM Secado WHERE IDAnimal = ? AND ") + condicion + QStringLiteral(" ORDER BY Fecha"), p);
        if (!secado.sinValor()) {
            const QDate dia = secado.toDate().date();
            l.secado = TextoFecha(dia);
            l.conSecado = true;
            if (!l.primerOrdeno.isEmpty())
                l.duracion = QString::number(v.parto.addDays(-1).daysTo(dia));
        }
        bool litrosOk = false;
        bool duracionOk = false;
        const double litros = l.litros.toDouble(&litrosOk);
        const double duracion = l.duracion.toDouble(&duracionOk);
        l.promedio = litrosOk && duracionOk && litros != 0 && duracion != 0
            ? grid::formatearNumero(litros / duracion, QStringLiteral("###.00"))
            : QString();
    });
}

std::optional<QString> DiasAbiertos(Trampa& t, int32_t idAnimal, int parto, const Ventana& v, const QDate& nacimiento,
                                    const QDate& esperada)
{
    std::optional<QString> r;
    t.setPaso(127);
    t.paso([&] {
        const bool usaGestacion = v.siguiente.isValid() || esperada.isValid();
        bool existe = true;
        int gestacion = 0;
        if (usaGestacion) {
            gestacion = DiaEvento::entero(DiaEvento::parametro(QStringLiteral("DiasGestacion"), &existe));
            if (!existe)
                return;
        }
        // Parity 0 counts from the day she reached breeding age, any other parity from its farrowing.
        QDate desde = v.parto;
        if (parto == 0) {
            const Variant maxima = ConexionesAbiertas::dao().conexion()->valorEscalar(
                QStringLiteral("SELECT Maxima FROM Categorias WHERE Etiqueta = ?"), {QStringLiteral("Hembra Crecimiento II")});
            const double meses = maxima.sinValor() ? 0 : maxima.toDouble();
            desde = nacimiento.addDays(static_cast<qint64>(std::nearbyint(meses * 30.416)));
        }
        if (!desde.isValid()) {
            r = QString();
            return;
        }
        QDate hasta;
        if (v.siguiente.isValid()) {
            hasta = v.siguiente.addDays(-gestacion);
        } else if (esperada.isValid()) {
            hasta = esperada.addDays(-gestacion);
        } else {
            const Variant salida = ConexionesAbiertas::dao().conexion()->valorEscalar(
                QStringLiteral("SELECT FechadeSalida FROM Animales WHERE IDAnimal = ?"), {idAnimal});
            hasta = salida.sinValor() ? DiaEvento::hoy() : salida.toDate().date();
        }
        r = QString::number(desde.daysTo(hasta));
    });
    return r;
}

} // namespace PanelParto
