// Column rules of a female's yearly production and its money: farrowings per year of productive
// life with her litter weight adjusted to 21 days, kilograms per year and the lactations of the
// period; the milk and meat margins, her margin, and the gathering of margins by age class for
// the relative value of the sows.
#include "events/DiaEvento.h"
#include "listings/personalizado/LecturasTexto.h"
#include "listings/personalizado/MargenPorEdad.h"
#include "listings/personalizado/RegistroReglas.h"
#include "listings/personalizado/ReglaPorFila.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"
#include "platform/grid/FormatoCelda.h"

#include <QStringList>
#include <cmath>

namespace ReglasCalculo {

namespace {

const QString PartoVacaAnio = QStringLiteral("PartoVacaAño");

// A farm parameter's leading number; none when the farm file has no such row.
std::optional<double> parametroNumero(PasadaCalculo& p, const char* nombre)
{
    const auto v = primerValor(p, QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ? ORDER BY rowid LIMIT 1"),
                               {QString::fromLatin1(nombre)});
    if (!v)
        return std::nullopt;
    return LecturasTexto::numeroInicial(v->toString());
}

std::optional<Variant> partoVacaAnio(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    const int32_t id = f.animal();

    // Farrowings per year of productive life.
    QString partosAnio = QStringLiteral("-");
    const auto c = primerValor(p, QStringLiteral("SELECT FechaConcepcion FROM sb_FechaConcepcion WHERE IDAnimal = ?"), {id});
    const bool preniada = c && !c->esNull();
    std::optional<QDate> referencia = p.final.date();
    if (preniada) {
        // The expected farrowing: the conception plus the farm's gestation length.
        const auto dias = parametroNumero(p, "DiasGestacion");
        referencia = dias ? std::optional<QDate>(dia(*c).addDays(static_cast<qint64>(*dias))) : std::nullopt;
    }
    const auto apta = parametroNumero(p, "EdadAptaNovillas");
    if (referencia && apta && *apta > 0) {
        const QDate nacimiento = dia(valorRequerido(p, QStringLiteral("SELECT Nacimiento FROM Animales WHERE IDAnimal = ?"), {id}));
        const double meses = LecturasTexto::redondearPar(nacimiento.daysTo(*referencia) / 30.416);
        const double anios = LecturasTexto::redondearPar((meses - *apta) / 12.0);
        const auto ultimo =
            primerValor(p, QStringLiteral("SELECT NumUltimoParto FROM sb_UltimoParto WHERE IDAnimal = ?"), {id});
        if (ultimo) {
            const double partos = LecturasTexto::numeroInicial(ultimo->toString());
            if (partos > 0 && anios >= 1)
                partosAnio = grid::formatearNumero((partos + (preniada ? 1 : 0)) / anios, QStringLiteral("#0.00"));
        }
    }
    f.escribir(PartoVacaAnio, partosAnio);

    // Her litters of the period weighed at 21 days (a litter weaned on its farrowing day has no
    // gain per day and is left out).
    const auto peso = primerValor(
        p,
        QStringLiteral("SELECT avg((((PesoDestete - PesoAlNacer) / nullif(julianday(date(FechaDestete)) - julianday(date(FechaCamada)), 0))"
                       " * 21 + PesoAlNacer) * NumeroLechonesDestetos) FROM sb_camadas, FechasListados AS fl "
                       "WHERE sb_camadas.IDAnimal = ? AND sb_camadas.FechaCamada >= fl.Inicial "
                       "AND sb_camadas.FechaCamada < datetime(fl.Final, '+1 day')"),
        {id});
    if (!peso || peso->esNull()) {
        f.escribirSiExiste(QStringLiteral("PesoAjustadoCamadas"), QStringLiteral("-"));
        f.escribirSiExiste(QStringLiteral("KgsCerdaAño"), QStringLiteral("-"));
    } else {
        const double redondeado = LecturasTexto::redondearPar(peso->toDouble());
        if (redondeado < -32768 || redondeado > 32767)
            throw ErrorEjecucion(NumError::Desbordamiento, QStringLiteral("Desbordamiento"));
        f.escribirSiExiste(QStringLiteral("PesoAjustadoCamadas"), QString::number(static_cast<int>(redondeado)));
        if (f.tiene(QStringLiteral("KgsCerdaAño")) && f.tiene(QStringLiteral("PesoAjustadoCamadas"))) {
            const Variant actual = f.celda(PartoVacaAnio);
            f.escribir(QStringLiteral("KgsCerdaAño"),
                       actual.toString() == QLatin1String("-")
                           ? QStringLiteral("-")
                           : general(numero(f.celda(QStringLiteral("PesoAjustadoCamadas"))) * numero(actual)));
        }
    }

    // The lactations that began in the period.
    const auto lactancias = p.conexion.consultar(
        QStringLiteral("SELECT ps.IDParto FROM sb_PartoSecado AS ps, FechasListados AS fl WHERE ps.FechaParto >= ? "
                       "AND ps.FechaParto < ? AND ps.IDAnimal = ?"),
        {DiaEvento::desde(p.inicial.date()), DiaEvento::hasta(p.final.date()), id});
    QStringList partos;
    for (const auto& fila : lactancias.filas)
        partos << fila[0].toString();
    f.escribirSiExiste(QStringLiteral("NumLactEval"), partos.isEmpty() ? QStringLiteral("-") : partos.join(", "));
    return std::nullopt;
}

// A price or cost of the farm: its value to the nearest whole number (halves to the even one)
// when its leading number is above 0, else 0.
int64_t precio(PasadaCalculo& p, const char* nombre)
{
    const auto v = primerValor(p, QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ? ORDER BY rowid LIMIT 1"),
                               {QString::fromLatin1(nombre)});
    if (!v || LecturasTexto::numeroInicial(v->toString()) <= 0)
        return 0;
    const QString texto = v->toString();
    return static_cast<int64_t>(
        LecturasTexto::redondearPar(LecturasTexto::numeroCompleto(texto).value_or(LecturasTexto::numeroInicial(texto))));
}

ReglaColumna margen(const char* produccion, const char* nombrePrecio, const char* nombreCosto)
{
    return porFila([=](FilaCalculo& f) -> std::optional<Variant> {
        const Variant& partos = f.celda(PartoVacaAnio);
        const Variant& cantidad = f.celda(QString::fromUtf8(produccion));
        if (partos.esNull() || cantidad.esNull() || partos.toString() == QLatin1String("-")
            || cantidad.toString() == QLatin1String("-"))
            return Variant(QStringLiteral("0"));
        const double precioVenta = static_cast<double>(precio(f.pasada, nombrePrecio));
        const double costo = static_cast<double>(precio(f.pasada, nombreCosto));
        const double p = numero(partos);
        const double q = numero(cantidad);
        return Variant(grid::formatearNumero(p * q * precioVenta - p * q * costo, QStringLiteral("#,##0")));
    });
}

std::optional<Variant> valorRelativoVaca(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    const QString edad = f.texto(QStringLiteral("Edad"));
    const int punto = static_cast<int>(edad.indexOf('.'));
    if (punto >= 0) {
        const double anios = LecturasTexto::redondearPar(numero(edad.left(punto)));
        p.claseEdad = anios < 1 ? 0 : static_cast<int>(std::min(anios, 1e9));
    }
    if (!f.tiene(QStringLiteral("MargenVaca"))) {
        // Without the margin the count goes up alone, as the margin's test counts as holding.
        if (p.claseEdad >= ClasesEdad)
            throw ErrorEjecucion(NumError::IndiceFueraDeRango, QStringLiteral("Subíndice fuera del intervalo"));
        ++gNumDatosPorEdad[p.claseEdad];
        return std::nullopt;
    }
    const auto margenVaca = LecturasTexto::numeroCompleto(f.texto(QStringLiteral("MargenVaca")));
    if (margenVaca && *margenVaca > 0)
        MargenPorEdad::sumar(p.claseEdad, *margenVaca);
    return std::nullopt;
}

} // namespace

void registrarProduccion(Registro& r)
{
    r.insert(PartoVacaAnio, porFila(partoVacaAnio));
    r.insert(QStringLiteral("MargenLeche"), margen("PromedioLactancia", "PrecioVentaLitro", "CostoProdLitro"));
    r.insert(QStringLiteral("MargenCarne"), margen("PesoAjustadoCamadas", "PrecioVentaKgCarne", "CostoProdKgCarne"));
    r.insert(QStringLiteral("MargenVaca"), porFila([](FilaCalculo& f) -> std::optional<Variant> {
                 return Variant(grid::formatearNumero(numero(f.celda(QStringLiteral("MargenCarne"))), QStringLiteral("##,##0")));
             }));
    r.insert(QStringLiteral("ValorRelativoVaca"), porFila(valorRelativoVaca));
}

} // namespace ReglasCalculo
