#include "animals/GraficasAnimal.h"

#include "animals/CalculosGrafica.h"
#include "animals/PanelParto.h"
#include "data/ConexionesAbiertas.h"
#include "events/DiaEvento.h"
#include "platform/core/ErrorEjecucion.h"

#include <cmath>

namespace GraficasAnimal {

namespace {

db::Conexion& conexion()
{
    return *ConexionesAbiertas::dao().conexion();
}

// The animal's birth date; a missing one cannot be read as a date.
QDateTime nacimientoDe(int32_t idAnimal)
{
    const Variant n = conexion().valorEscalar(QStringLiteral("SELECT Nacimiento FROM Animales WHERE IDAnimal = ?"), {idAnimal});
    if (n.sinValor())
        throw ErrorEjecucion(NumError::UsoInvalidoDeNull, QStringLiteral("Uso no válido de Null"));
    return n.toDate();
}

QString edad(const QDateTime& nacimiento, const QDateTime& dia)
{
    return CalculosGrafica::ObtenerEdadTexto(static_cast<int32_t>(std::nearbyint(nacimiento.msecsTo(dia) / 86400000.0)));
}

std::vector<CalculosGrafica::Medida> medidas(int32_t idAnimal, const QString& tabla, const QString& columna)
{
    std::vector<CalculosGrafica::Medida> r;
    const db::Resultado filas = conexion().consultar(QStringLiteral("SELECT Fecha, %1 FROM %2 WHERE IDAnimal = ? ORDER BY Fecha")
                                                         .arg(db::citarIdentificador(columna), db::citarIdentificador(tabla)),
                                                     {idAnimal});
    for (const auto& f : filas.filas)
        r.push_back({f[0].toDate(), f[1].sinValor() ? 0.0 : f[1].toDouble()});
    return r;
}

Puntos curva(int32_t idAnimal, const QString& tabla, const QString& columna, int n, bool redondear)
{
    const auto filas = medidas(idAnimal, tabla, columna);
    if (filas.empty())
        return {};
    const QDateTime nacimiento = nacimientoDe(idAnimal);
    Puntos r;
    for (const auto& m : CalculosGrafica::Muestrear(filas, n))
        r.push_back({edad(nacimiento, m.fecha), 0, redondear ? std::nearbyint(m.valor) : m.valor});
    return r;
}

// The farrowing date of a parity; none for a missing row or one without a date.
std::optional<QDate> fechaParto(int32_t idAnimal, int parto, bool* existe = nullptr)
{
    const db::Resultado r = conexion().consultar(QStringLiteral("SELECT Fecha FROM Partos WHERE IDAnimal = ? AND IDParto = ?"),
                                                 {idAnimal, parto});
    if (existe)
        *existe = !r.filas.empty();
    if (r.filas.empty() || r.filas.front()[0].sinValor())
        return std::nullopt;
    return r.filas.front()[0].toDate().date();
}

const QString SinFecha = QStringLiteral("Imposible generar gráfico, el parto actual no tiene fecha asociada");

// The days of a lactation: from its farrowing day on, up to the next parity's farrowing day
// when there is one with a date.
db::Resultado controlesLactancia(int32_t idAnimal, int parto, const QDate& fecha, const QString& columnas)
{
    db::Parametros p{idAnimal, DiaEvento::desde(fecha)};
    QString condicion;
    if (const auto siguiente = fechaParto(idAnimal, parto + 1)) {
        condicion = QStringLiteral(" AND Fecha < ?");
        p.push_back(DiaEvento::hasta(*siguiente));
    }
    return conexion().consultar(QStringLiteral("SELECT ") + columnas
                                    + QStringLiteral(" FROM ControlLechero WHERE IDAnimal = ? AND Fecha >= ?") + condicion
                                    + QStringLiteral(" ORDER BY Fecha"),
                                p);
}

} // namespace

Puntos Pesaje(int32_t idAnimal)
{
    return curva(idAnimal, QStringLiteral("Pesajes"), QStringLiteral("Peso"), 19, true);
}

Puntos Condicion(int32_t idAnimal)
{
    const auto filas = medidas(idAnimal, QStringLiteral("CondicionCorporal"), QStringLiteral("Condicion"));
    Puntos r;
    if (filas.empty())
        return r;
    const QDateTime nacimiento = nacimientoDe(idAnimal);
    for (const auto& m : filas)
        r.push_back({edad(nacimiento, m.fecha), 0, m.valor});
    return r;
}

std::optional<Puntos> Medida(int32_t idAnimal, const QString& tabla, const QString& columna)
{
    static const QStringList Tablas = {QStringLiteral("Pesajes"), QStringLiteral("ASacro"), QStringLiteral("PEscrotal")};
    if (!Tablas.contains(tabla))
        throw ErrorEjecucion(NumError::LlamadaInvalida, QStringLiteral("Llamada a procedimiento no válida"));
    Puntos r = curva(idAnimal, tabla, columna, 9, false);
    if (r.empty())
        return std::nullopt;
    return r;
}

std::optional<Puntos> Leche(int32_t idAnimal, int parto)
{
    const auto fecha = fechaParto(idAnimal, parto);
    if (!fecha)
        return std::nullopt;
    Puntos r;
    for (const auto& f : controlesLactancia(idAnimal, parto, *fecha, QStringLiteral("Fecha, Litros")).filas) {
        const double dias = fecha->daysTo(f[0].toDate().date());
        r.push_back({QString::number(dias), dias, f[1].sinValor() ? 0.0 : f[1].toDouble()});
    }
    return r;
}

Resultado Persistencia(int32_t idAnimal, int parto)
{
    Resultado r;
    const auto fecha = fechaParto(idAnimal, parto);
    if (!fecha) {
        r.mensaje = SinFecha;
        return r;
    }
    const db::Resultado filas = controlesLactancia(idAnimal, parto, *fecha, QStringLiteral("Litros, Fecha, EsPrimero"));
    if (filas.filas.empty()) {
        r.mensaje = QStringLiteral("No se encontraron datos para generar el gráfico");
        return r;
    }
    const Variant primero = filas.filas.front()[2];
    if (primero.sinValor() || !primero.toBool()) {
        r.mensaje = QStringLiteral("El primer control lechero no está marcado como primer ordeño. Por favor verifique los datos.");
        return r;
    }
    static constexpr int Marcas[10] = {30, 60, 90, 120, 150, 180, 210, 240, 270, 305};
    double sumas[10] = {};
    int cuentas[10] = {};
    const auto litros = [](const Variant& v) { return v.sinValor() ? 0.0 : v.toDouble(); };
    const double referencia = litros(filas.filas.front()[0]);
    for (const auto& f : filas.filas) {
        const QDate dia = f[1].toDate().date();
        for (int k = 0; k < 10; ++k) {
            const QDate marca = fecha->addDays(Marcas[k]);
            if (dia > marca.addDays(-15) && dia <= marca.addDays(15)) {
                sumas[k] += litros(f[0]);
                ++cuentas[k];
            }
        }
    }
    Puntos puntos;
    double anterior = referencia;
    for (int k = 0; k < 10; ++k) {
        const double promedio = cuentas[k] > 0 ? sumas[k] / cuentas[k] : 0;
        const int dias = k == 0 ? 30 : Marcas[k] - Marcas[k - 1];
        if (anterior > 0)
            puntos.push_back({QString::number(Marcas[k]), static_cast<double>(Marcas[k]), (promedio - anterior) / dias * 30 * 100 / anterior});
        anterior = promedio;
    }
    r.series.push_back(puntos);
    return r;
}

Resultado Reproduccion(int32_t idAnimal, int parto, const QDate& nacimiento, const QString& partoEsperado)
{
    Resultado r;
    // The cycle starts at her farrowing, or for a gilt when she reached breeding age.
    QDate inicio(1899, 12, 30);
    if (parto == 0) {
        const Variant maxima = conexion().valorEscalar(QStringLiteral("SELECT Maxima FROM Categorias WHERE Etiqueta = ?"),
                                                       {QStringLiteral("Hembra Crecimiento II")});
        if (!maxima.sinValor())
            inicio = nacimiento.addMonths(static_cast<int>(maxima.toDouble()));
    } else if (const auto fecha = fechaParto(idAnimal, parto)) {
        inicio = *fecha;
    } else {
        r.mensaje = SinFecha;
        return r;
    }
    const QDate fin = fechaParto(idAnimal, parto + 1).value_or(DiaEvento::hoy());
    bool existe = false;
    const QString valor = DiaEvento::parametro(QStringLiteral("DiasGestacion"), &existe).trimmed();
    const int gestacion = existe && !valor.isEmpty() ? DiaEvento::entero(valor) : 280;
    const auto dias = [&](const Variant& v) { return static_cast<double>(inicio.daysTo(v.toDate().date())); };

    Puntos calores, servicios, concepcion, controles;
    const db::Parametros ventana{idAnimal, DiaEvento::desde(inicio), DiaEvento::hasta(fin)};
    for (const auto& f : conexion()
                             .consultar(QStringLiteral("SELECT Fecha, EsServicio FROM CaloresServicios WHERE IDAnimal = ? AND Fecha >= ? "
                                                       "AND Fecha < ? ORDER BY Fecha"),
                                        ventana)
                             .filas) {
        const bool servicio = !f[1].sinValor() && f[1].toBool();
        (servicio ? servicios : calores).push_back({servicio ? QStringLiteral("Servicio") : QStringLiteral("Calor"), 0, dias(f[0])});
    }
    if (!partoEsperado.trimmed().isEmpty()) {
        const QDate esperado = PanelParto::LeerFecha(partoEsperado);
        if (esperado.isValid())
            concepcion.push_back({QStringLiteral("Concepción"), 0, static_cast<double>(inicio.daysTo(esperado.addDays(-gestacion)))});
    }
    for (const auto& f : conexion()
                             .consultar(QStringLiteral("SELECT Fecha FROM Palpaciones WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ? "
                                                       "ORDER BY Fecha"),
                                        ventana)
                             .filas)
        controles.push_back({QStringLiteral("Control Reproductivo"), 0, dias(f[0])});
    r.series = {calores, servicios, concepcion, controles};
    return r;
}

} // namespace GraficasAnimal
