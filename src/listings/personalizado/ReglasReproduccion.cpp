// Column rules about a female's reproductive state at the projection date: the state letter,
// open days, days to conception and to a service, gestation days, conception and expected
// farrowing dates, the dates 60 days before farrowing, and the farrowing and due date of a
// preventive treatment scheduled from farrowing.
#include "data/CParametrosVarios.h"
#include "events/CParto.h"
#include "events/CPalpacion.h"
#include "events/CReproduccion.h"
#include "events/DiaEvento.h"
#include "listings/personalizado/LecturasTexto.h"
#include "listings/personalizado/RegistroReglas.h"
#include "listings/personalizado/ReglaPorFila.h"
#include "platform/core/ErrorEjecucion.h"

namespace ReglasCalculo {

namespace {

using DiaEvento::desde;
using DiaEvento::hasta;

QDate proyeccion(const PasadaCalculo& p)
{
    return p.proyeccion.date();
}

// The conception date of the female's current pregnancy; none without one.
std::optional<QDate> concepcion(PasadaCalculo& p, int32_t id)
{
    const auto v = primerValor(p, QStringLiteral("SELECT FechaConcepcion FROM sb_FechaConcepcion WHERE IDAnimal = ?"), {id});
    if (!v || v->esNull())
        return std::nullopt;
    return dia(*v);
}

// The date of her latest farrowing strictly before (or on or before) the day; none without one.
std::optional<QDate> ultimoParto(PasadaCalculo& p, int32_t id, const QDate& d, bool incluido)
{
    const auto v = primerValor(p, QStringLiteral("SELECT max(Fecha) FROM Partos WHERE IDAnimal = ? AND Fecha < ?"),
                               {id, incluido ? hasta(d) : desde(d)});
    if (!v || v->esNull())
        return std::nullopt;
    return dia(*v);
}

bool hayServicio(PasadaCalculo& p, int32_t id, const Variant& desdeDia, const Variant& hastaDia)
{
    return primerValor(p,
                       QStringLiteral("SELECT 1 FROM CaloresServicios WHERE IDAnimal = ? AND EsServicio <> 0 "
                                      "AND Fecha >= ? AND Fecha < ? LIMIT 1"),
                       {id, desdeDia, hastaDia})
        .has_value();
}

// The state letter: P pregnant, S served, V neither; a blank for a male.
Variant letraVSP(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    const int32_t id = f.animal();
    const auto sexo = primerValor(p, QStringLiteral("SELECT Sexo FROM Animales WHERE IDAnimal = ?"), {id});
    if (!sexo || (!sexo->esNull() && !sexo->toBool()))
        return QStringLiteral("&nbsp;");
    const auto dp = primerValor(p, QStringLiteral("SELECT Proyeccion FROM FechasListados"));
    if (!dp)
        return QString();
    const QDate d = dia(*dp);
    if (const auto df = ultimoParto(p, id, d, false)) {
        if (concepcion(p, id))
            return QStringLiteral("P");
        return hayServicio(p, id, desde(*df), hasta(d)) ? QStringLiteral("S") : QStringLiteral("V");
    }
    const auto esperado =
        primerValor(p,
                    QStringLiteral("SELECT FechaPartoEsperado FROM Palpaciones WHERE IDAnimal = ? AND Fecha < ? "
                                   "ORDER BY FechaPartoEsperado DESC"),
                    {id, hasta(d)});
    if (esperado && !esperado->esNull())
        return QStringLiteral("P");
    return hayServicio(p, id, QStringLiteral("0000"), hasta(d)) ? QStringLiteral("S") : QStringLiteral("V");
}

// Days between two dates, as a number of days (whole for calendar days).
double dias(const QDate& desdeDia, const QDate& hastaDia)
{
    return static_cast<double>(desdeDia.daysTo(hastaDia));
}

std::optional<Variant> diasAbiertos(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    const int32_t id = f.animal();
    const auto sexo = primerValor(p, QStringLiteral("SELECT Sexo FROM Animales WHERE IDAnimal = ?"), {id});
    if (!sexo || sexo->esNull())
        return std::nullopt;
    if (!sexo->toBool())
        return Variant(QStringLiteral("-"));
    const QDate dp = proyeccion(p);
    const bool parida = ultimoParto(p, id, dp, false).has_value();
    const QDate fin = concepcion(p, id).value_or(dp);
    if (!parida) {
        const auto apta = primerValor(p, QStringLiteral("SELECT FechaApta FROM sb_FechaApta WHERE IDAnimal = ?"), {id});
        if (!apta)
            return Variant(QStringLiteral("-"));
        if (apta->esNull())
            return Variant::null();
        const double d = dias(dia(*apta), fin);
        return d < 0 ? Variant(QStringLiteral("-")) : Variant(general(d));
    }
    const Variant inicio =
        valorRequerido(p, QStringLiteral("SELECT FechaUltimoParto FROM sb_UltimoParto WHERE IDAnimal = ?"), {id});
    if (inicio.esNull())
        return Variant::null();
    return Variant(general(dias(dia(inicio), fin)));
}

std::optional<Variant> diasAbiertosServicio(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    const int32_t id = f.animal();
    auto fechaApta = [&] {
        return dia(valorRequerido(p, QStringLiteral("SELECT FechaApta FROM sb_FechaApta WHERE IDAnimal = ?"), {id}));
    };
    QDate referencia;
    if (!ultimoParto(p, id, proyeccion(p), true)) {
        referencia = fechaApta();
    } else {
        const QDate servicio = dia(f.celda(QStringLiteral("fServicio")));
        const auto antes = ultimoParto(p, id, servicio, false);
        referencia = antes ? *antes : fechaApta();
    }
    return Variant(general(dias(referencia, dia(f.celda(QStringLiteral("fServicio"))))));
}

std::optional<Variant> empleadoServicio(FilaCalculo& f)
{
    const Variant& ultimo = f.celda(QStringLiteral("fUltServicio"));
    if (ultimo.esNull() || ultimo.toString() == QLatin1String("-"))
        return Variant(QStringLiteral("-"));
    PasadaCalculo& p = f.pasada;
    const auto empleado = primerValor(
        p, QStringLiteral("SELECT IDEmpleado FROM CaloresServicios WHERE Fecha = ? AND IDAnimal = ?"),
        {DiaEvento::texto(dia(ultimo)), f.animal()});
    if (!empleado || empleado->esNull() || numero(*empleado) <= 0)
        return Variant(QStringLiteral("-"));
    return valorRequerido(p, QStringLiteral("SELECT Nombre FROM ListaEmpleados WHERE IDEmpleado = ?"), {*empleado});
}

// The conception date plus the farm's stored gestation length (read afresh); "-" without a
// conception, the placeholder when the farm has no gestation length.
std::optional<Variant> partoEsperado(FilaCalculo& f, const QString& patron, bool nuloEsGuion)
{
    PasadaCalculo& p = f.pasada;
    const int32_t id = f.animal();
    const auto v = primerValor(p, QStringLiteral("SELECT FechaConcepcion FROM sb_FechaConcepcion WHERE IDAnimal = ?"), {id});
    if (!v || v->esNull())
        return Variant(QStringLiteral("-"));
    const QDate c = dia(*v);
    const Variant g = parametro(p, QStringLiteral("DiasGestacion"));
    if (g.esNull() && nuloEsGuion)
        return Variant(QStringLiteral("-"));
    const QDate fecha = c.addDays(static_cast<qint64>(numero(g)));
    return Variant(patron.isEmpty() ? diaBarras(fecha) : fecha.toString(patron));
}

std::optional<Variant> fechaSecar(FilaCalculo& f)
{
    const Variant& esperado = f.celda(QStringLiteral("PartoEsperado"));
    if (esperado.esNull() || esperado.toString() == QLatin1String("-"))
        return std::nullopt;
    return Variant(diaBarras(dia(esperado).addDays(-60)));
}

std::optional<Variant> fechaSesentaDias(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    const auto c = concepcion(p, f.animal());
    if (!c)
        return std::nullopt;
    const double g = numero(parametro(p, QStringLiteral("DiasGestacion")));
    return Variant(diaBarras(c->addDays(static_cast<qint64>(g) - 60)));
}

// The treatment's days from farrowing: the leading number of the health plan's value.
int desfaseTratamiento(FilaCalculo& f)
{
    const auto v = primerValor(f.pasada,
                               QStringLiteral("SELECT Dias FROM sb_Preventivas WHERE DescripcionTratamiento = ? AND Dias = ?"),
                               {f.texto(QStringLiteral("DescripcionTratamiento")), numero(f.celda(QStringLiteral("Dias")))});
    if (!v || v->esNull())
        return 0;
    const double n = LecturasTexto::numeroInicial(v->toString());
    if (LecturasTexto::redondearPar(n) < -32768 || LecturasTexto::redondearPar(n) > 32767)
        throw ErrorEjecucion(NumError::Desbordamiento, QStringLiteral("Desbordamiento"));
    return static_cast<int>(LecturasTexto::redondearPar(n));
}

std::optional<Variant> partoEsperadoPalpacion(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    if (f.texto(QStringLiteral("Por")) != QLatin1String("Dias"))
        return partoEsperado(f, QString(), false);
    const int32_t id = f.animal();
    const int desfase = desfaseTratamiento(f);
    auto ninguno = [&] {
        f.escribir(QStringLiteral("FechaAplica"), QStringLiteral("-"));
        return Variant(QStringLiteral("-"));
    };
    if (desfase == 0)
        return ninguno();
    const int suma = p.diasGestacion + desfase;
    if (suma < -32768 || suma > 32767)
        throw ErrorEjecucion(NumError::Desbordamiento, QStringLiteral("Desbordamiento"));
    const QDate inicial = p.inicial.date();
    const QDate final = p.final.date();
    if (desfase < 0) {
        // The latest conception implied by a check whose due date falls in the period: it must be
        // that of a check that found her pregnant.
        auto ultimaConcepcion = [&](bool soloPositivas) {
            const QString dias = soloPositivas ? QStringLiteral("DiasGestacion") : QStringLiteral("coalesce(DiasGestacion, 0)");
            const QString implicita = "date(Fecha, '-' || " + dias + " || ' days')";
            return primerValor(p,
                               "SELECT max(" + implicita + ") FROM Palpaciones WHERE "
                                   + (soloPositivas ? QStringLiteral("DiasGestacion > 0 AND ") : QString()) + "date(" + implicita
                                   + ", ? || ' days') BETWEEN ? AND ? AND IDAnimal = ?",
                               {QString::number(suma), inicial.toString("yyyy-MM-dd"), final.toString("yyyy-MM-dd"), id});
        };
        const auto positiva = ultimaConcepcion(true);
        if (!positiva || positiva->esNull())
            return ninguno();
        const auto cualquiera = ultimaConcepcion(false);
        if (!cualquiera || cualquiera->esNull() || dia(*cualquiera) != dia(*positiva))
            return ninguno();
        const QDate c = dia(*positiva);
        f.escribir(QStringLiteral("FechaAplica"), diaBarras(c.addDays(suma)));
        return Variant(diaBarras(c.addDays(p.diasGestacion)));
    }
    // After farrowing: an actual farrowing of the three months up to the period end, else the
    // expected farrowing of a check that found her pregnant within the period.
    auto parto = primerValor(p, QStringLiteral("SELECT max(Fecha) FROM Partos WHERE IDAnimal = ? AND Fecha >= ? AND Fecha < ?"),
                             {id, desde(final.addMonths(-3)), hasta(final)});
    if (!parto || parto->esNull())
        parto = primerValor(p,
                            QStringLiteral("SELECT max(date(Fecha, '-' || DiasGestacion || ' days', ? || ' days')) "
                                           "FROM Palpaciones WHERE DiasGestacion > 0 AND IDAnimal = ? "
                                           "AND date(Fecha, '-' || DiasGestacion || ' days', ? || ' days') BETWEEN ? AND ?"),
                            {QString::number(p.diasGestacion), id, QString::number(p.diasGestacion),
                             inicial.toString("yyyy-MM-dd"), final.toString("yyyy-MM-dd")});
    if (!parto || parto->esNull())
        return ninguno();
    const QDate fp = dia(*parto);
    if (fp > inicial && fp < final) {
        f.escribir(QStringLiteral("FechaAplica"), diaBarras(fp.addDays(desfase)));
        return Variant(diaBarras(fp));
    }
    return std::nullopt;
}

std::optional<Variant> partoEsperadoServicios(FilaCalculo& f)
{
    if (!f.tiene(QStringLiteral("fUltPalpacion")))
        return Variant(QStringLiteral("-"));
    const Variant& palpacion = f.celda(QStringLiteral("fUltPalpacion"));
    if (palpacion.esNull() || palpacion.toString() == QLatin1String("-"))
        return Variant(QStringLiteral("-"));
    const QDate fecha = CParto::ObtenerFechaPartoProyectado(f.animal(), proyeccion(f.pasada));
    // Without a projection the cell shows no date.
    return Variant(fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("-"));
}

void registrar(Registro& r, std::initializer_list<const char*> nombres, const ReglaColumna& regla)
{
    for (const char* n : nombres)
        r.insert(QString::fromUtf8(n), regla);
}

} // namespace

void registrarReproduccion(Registro& r)
{
    r.insert(QStringLiteral("VSP"), porFila([](FilaCalculo& f) { return std::optional<Variant>(letraVSP(f)); }));
    registrar(r, {"DiasAbiertos", "Días Abiertos", "Días abiertos"}, porFila(diasAbiertos));
    r.insert(QStringLiteral("Días a la concepción"), porFila([](FilaCalculo& f) -> std::optional<Variant> {
                 const int32_t d = CParto::ObtenerDiasALaConcepcion(f.animal(), proyeccion(f.pasada));
                 return Variant(d == 0 ? QStringLiteral("-") : QString::number(d));
             }));
    r.insert(QStringLiteral("DiasAbiertosServicio"), porFila(diasAbiertosServicio));
    r.insert(QStringLiteral("EmpleadoServicio"), porFila(empleadoServicio));
    r.insert(QStringLiteral("PartoEsperadoServicios"), porFila(partoEsperadoServicios));
    r.insert(QStringLiteral("FechaSecar"), porFila(fechaSecar));
    r.insert(QStringLiteral("Fecha"), porFila(fechaSesentaDias));
    registrar(r, {"Días gestación", "DiasGestacion", "DíasGestación", "Días Gestación"},
              porFila([](FilaCalculo& f) -> std::optional<Variant> {
                  const int32_t d = CPalpacion().ObtenerDiasGestacionPorUltimaPalpacionFecha(
                      f.animal(), proyeccion(f.pasada).toString(QStringLiteral("yyyy-MM-dd")));
                  return Variant(d == 0 ? QStringLiteral("-") : QString::number(d));
              }));
    registrar(r, {"Estado reproductivo hembra", "Estado Reproductivo Hembra"},
              porFila([](FilaCalculo& f) -> std::optional<Variant> {
                  const QString s = basReproduccion::ObtenerEstadoReproductivoHembra(f.animal());
                  return Variant(s.isEmpty() ? QStringLiteral("-") : s);
              }));
    registrar(r, {"Fecha preñez", "Fecha preñez (Concepción)", "Fecha concepción"},
              porFila([](FilaCalculo& f) -> std::optional<Variant> {
                  const QDate c = CPalpacion().ObtenerFechaConcepcionPorUltimaPalpacionFecha(f.animal(), proyeccion(f.pasada));
                  return Variant(c.isValid() ? c.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("-"));
              }));
    r.insert(QStringLiteral("PartoEsperado"), porFila([](FilaCalculo& f) { return partoEsperado(f, QString(), false); }));
    registrar(r, {"Parto esperado fecha", "Parto esperado"},
              porFila([](FilaCalculo& f) { return partoEsperado(f, QStringLiteral("yyyy-MM-dd"), true); }));
    r.insert(QStringLiteral("PartoEsperadoPalpacion"), porFila(partoEsperadoPalpacion));
}

} // namespace ReglasCalculo
