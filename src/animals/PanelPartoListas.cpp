// The event lists of the parity panel: the services and pregnancy checks of the parity's window
// (newest first, numbered down to 1 for the oldest) with the expected farrowing, and the
// female's abortions, weighings with their daily gain and body-condition scores over her life.
#include "animals/PanelParto.h"

#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "events/DiaEvento.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/grid/FormatoCelda.h"

#include <cmath>
#include <functional>

namespace PanelParto {

namespace {

QString texto(const Variant& v)
{
    return v.sinValor() ? QString() : v.toString();
}

double numero(const Variant& v)
{
    if (v.sinValor())
        return 0;
    const QString s = v.toString().trimmed();
    return s.isEmpty() ? 0 : v.toDouble();
}

QString fecha(const Variant& v)
{
    return v.sinValor() ? QString() : TextoFecha(v.toDate().date());
}

QString dosCifras(double v)
{
    return QStringLiteral("%1").arg(static_cast<long long>(std::nearbyint(v)), 2, 10, QLatin1Char('0'));
}

// The condition on `Fecha` of the parity's window: services leave out the next farrowing's day
// when the parity has no date of its own; checks keep it.
QString condicionVentana(const Ventana& v, bool incluirSiguiente, db::Parametros& p)
{
    QStringList partes;
    if (v.parto.isValid() && v.siguiente.isValid()) {
        partes << QStringLiteral("Fecha >= ?") << QStringLiteral("Fecha < ?");
        p.push_back(DiaEvento::desde(v.parto));
        p.push_back(DiaEvento::hasta(v.siguiente));
    } else if (v.parto.isValid()) {
        partes << QStringLiteral("Fecha >= ?");
        p.push_back(DiaEvento::hasta(v.parto));
    } else if (v.siguiente.isValid()) {
        partes << QStringLiteral("Fecha < ?");
        p.push_back(incluirSiguiente ? DiaEvento::hasta(v.siguiente) : DiaEvento::desde(v.siguiente));
    }
    return partes.isEmpty() ? QString() : QStringLiteral(" AND ") + partes.join(QStringLiteral(" AND "));
}

// The female's rows of a stored query inside the parity's window, newest first.
std::shared_ptr<db::Recordset> enVentana(const QString& consulta, int32_t idAnimal, const Ventana& v, bool incluirSiguiente)
{
    db::Parametros p{idAnimal};
    const QString condicion = condicionVentana(v, incluirSiguiente, p);
    return ConexionesAbiertas::dao().OpenRecordset(
        QStringLiteral("SELECT * FROM ") + consulta + QStringLiteral(" WHERE IDAnimal = ?") + condicion + QStringLiteral(" ORDER BY Fecha DESC"), p);
}

// One line per row of her whole life, numbered from 1; the message line when there is none.
Lista deSuVida(Trampa& t, const QString& sql, int32_t idAnimal, const QString& vacia,
               const std::function<QString(const std::vector<Variant>&)>& linea)
{
    Lista l;
    t.paso([&] {
        const db::Resultado r = ConexionesAbiertas::dao().conexion()->consultar(sql, {idAnimal});
        if (r.filas.empty())
            l.push_back({vacia, 0});
        int k = 0;
        for (const auto& f : r.filas)
            l.push_back({linea(f), ++k});
    });
    return l;
}

} // namespace

QString Rellenar(const QString& texto, int ancho)
{
    return texto.length() >= ancho ? texto : texto.leftJustified(ancho, QLatin1Char(' '));
}

QString RazaServicio(const double (&num)[4], const double (&den)[4], const QString (&cortos)[4])
{
    QString r;
    for (int k = 0; k < 4; ++k) {
        // The third share counts whenever it is not 0, the others when above 0.
        const bool cuenta = k == 2 ? num[k] != 0 : num[k] > 0;
        QString parte;
        if (cuenta) {
            if (den[k] == 0)
                throw ErrorEjecucion(NumError::DivisionPorCero, QStringLiteral("División por cero"));
            parte = QString::number(num[k] / den[k] * 100, 'g', 15) + QStringLiteral("% ") + cortos[k];
        }
        if (k == 0)
            r = parte;
        else if (cuenta)
            r += QStringLiteral(" ") + parte;
    }
    return Rellenar(r, 32);
}

QString EstatusPalpacion(int diasGestacion, const QString (&hallazgos)[4])
{
    if (diasGestacion > 0)
        return QStringLiteral("Preñada");
    static constexpr int Anchos[4] = {7, 15, 28, 42};
    static constexpr int Blancos[4] = {1, 4, 2, 2};
    QString r;
    for (int k = 0; k < 4; ++k) {
        if (!hallazgos[k].trimmed().isEmpty())
            r += hallazgos[k];
        r = Rellenar(r, Anchos[k]) + QString(Blancos[k], QLatin1Char(' '));
    }
    return r;
}

QString Ganancia(double pesoNuevo, double pesoViejo, int dias)
{
    if (dias == 0)
        return QString();
    // Rounded to two decimals and written back as a plain number.
    const double g = std::nearbyint((pesoNuevo - pesoViejo) / dias * 100) / 100;
    return QString::number(g == 0 ? 0.0 : g, 'g', 15);
}

Lista Servicios(Trampa& t, int32_t idAnimal, const Ventana& v)
{
    Lista l;
    t.setPaso(30);
    t.paso([&] {
        auto rs = enVentana(QStringLiteral("cns_CaloresServicios"), idAnimal, v, false);
        int n = rs->RecordCount();
        if (n == 0)
            l.push_back({QStringLiteral("No hay servicios registrados para este parto"), 0});
        static const char* const Cortos[4] = {"Razas.NombreCorto", "Razas_1.NombreCorto", "Razas_2.NombreCorto",
                                              "Razas_3.NombreCorto"};
        for (; !rs->Eof(); rs->MoveNext(), --n) {
            const Variant toro = rs->valor(QStringLiteral("Animales.Nombre"));
            const QString semental = toro.sinValor() ? Rellenar(QStringLiteral("Calor no servido"), 20)
                                                     : Rellenar(toro.toString(), 20).left(20);
            QString raza;
            if (semental.trimmed() == QLatin1String("Calor no servido")) {
                raza = Rellenar(QString(), 32);
            } else {
                double num[4];
                double den[4];
                QString cortos[4];
                for (int k = 0; k < 4; ++k) {
                    num[k] = numero(rs->valor(QStringLiteral("Num%1").arg(k + 1)));
                    den[k] = numero(rs->valor(QStringLiteral("Den%1").arg(k + 1)));
                    cortos[k] = texto(rs->valor(QString::fromLatin1(Cortos[k])));
                }
                raza = RazaServicio(num, den, cortos);
            }
            l.push_back({dosCifras(n) + QStringLiteral(" ") + fecha(rs->valor(QStringLiteral("Fecha"))) + QStringLiteral("  ") + semental
                             + QStringLiteral(" ") + raza + QStringLiteral("   ") + texto(rs->valor(QStringLiteral("listaEmpleados.Nombre"))),
                         n});
        }
    });
    return l;
}

Palpaciones ListaPalpaciones(Trampa& t, int32_t idAnimal, const Ventana& v)
{
    Palpaciones r;
    t.setPaso(57);
    t.paso([&] {
        auto rs = enVentana(QStringLiteral("cns_Palpaciones"), idAnimal, v, true);
        int n = rs->RecordCount();
        if (n == 0) {
            r.lineas.push_back({QStringLiteral("No hay palpaciones registradas para este parto"), 0});
            return;
        }
        const Variant esperada = rs->valor(QStringLiteral("FechaPartoEsperado"));
        if (!esperada.sinValor()) {
            r.esperada = esperada.toDate().date();
            r.fechaEsperada = TextoFecha(r.esperada);
            const Variant porPalpacion = rs->valor(QStringLiteral("EstimarPorPalpacion"));
            r.palpServ = !porPalpacion.sinValor() && porPalpacion.toBool() ? QStringLiteral("Palpación") : QStringLiteral("Servicio");
        }
        static const char* const Hallazgos[4] = {"ListaHallazgos.Descripcion", "ListaHallazgos_1.Descripcion",
                                                 "ListaHallazgos_2.Descripcion", "ListaHallazgos_3.Descripcion"};
        for (; !rs->Eof(); rs->MoveNext(), --n) {
            const double dias = numero(rs->valor(QStringLiteral("DiasGestacion")));
            QString hallazgos[4];
            for (int k = 0; k < 4; ++k)
                hallazgos[k] = texto(rs->valor(QString::fromLatin1(Hallazgos[k])));
            r.lineas.push_back({dosCifras(n) + QStringLiteral(" ") + fecha(rs->valor(QStringLiteral("Fecha"))) + QString(10, QLatin1Char(' '))
                                    + dosCifras(dias) + QString(13, QLatin1Char(' ')) + EstatusPalpacion(static_cast<int>(dias), hallazgos)
                                    + QString(6, QLatin1Char(' ')) + texto(rs->valor(QStringLiteral("Tratamiento"))),
                                n});
        }
    });
    return r;
}

Lista Abortos(Trampa& t, int32_t idAnimal)
{
    t.setPaso(88);
    return deSuVida(t, QStringLiteral("SELECT Fecha, Observaciones FROM Abortos WHERE IDAnimal = ? ORDER BY Fecha DESC"), idAnimal,
                    QStringLiteral("No hay abortos registrados para esta cerda"),
                    [](const std::vector<Variant>& f) { return fecha(f[0]) + QString(5, QLatin1Char(' ')) + texto(f[1]); });
}

Lista Pesajes(Trampa& t, int32_t idAnimal, const QString& vacia)
{
    Lista l;
    t.paso([&] {
        const db::Resultado r = ConexionesAbiertas::dao().conexion()->consultar(
            QStringLiteral("SELECT Fecha, Peso FROM Pesajes WHERE IDAnimal = ? AND Peso > 0 ORDER BY Fecha DESC"), {idAnimal});
        if (r.filas.empty()) {
            l.push_back({vacia, 0});
            return;
        }
        const auto linea = [](const Variant& f, double peso, const QString& ganancia) {
            return fecha(f) + QString(8, QLatin1Char(' ')) + grid::formatearNumero(peso, QStringLiteral("####.00"))
                + QString(8, QLatin1Char(' ')) + ganancia;
        };
        int k = 1;
        for (size_t i = 0; i < r.filas.size(); ++i) {
            const auto& pendiente = r.filas[i];
            QString ganancia = QStringLiteral("0");
            if (i + 1 < r.filas.size()) {
                const auto& vieja = r.filas[i + 1];
                ganancia = Ganancia(pendiente[1].toDouble(), vieja[1].toDouble(),
                                    static_cast<int>(vieja[0].toDate().date().daysTo(pendiente[0].toDate().date())));
            }
            l.push_back({linea(pendiente[0], pendiente[1].toDouble(), ganancia), k++});
        }
    });
    return l;
}

Lista Condiciones(Trampa& t, int32_t idAnimal)
{
    t.setPaso(98);
    return deSuVida(t,
                    QStringLiteral("SELECT Fecha, Condicion FROM CondicionCorporal WHERE IDAnimal = ? AND Condicion > 0 "
                                   "ORDER BY Fecha DESC"),
                    idAnimal, QStringLiteral("No hay mediciones registradas para esta cerda"), [](const std::vector<Variant>& f) {
                        return fecha(f[0]) + QString(9, QLatin1Char(' ')) + grid::formatearNumero(f[1].toDouble(), QStringLiteral("###.00"));
                    });
}

} // namespace PanelParto
