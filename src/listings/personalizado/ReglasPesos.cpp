// Column rules of weights and gains: offspring weights, weight gains and adjusted weights at the
// projection date, the weight relative to the herd median, the accumulated daily gains since
// birth and since the first weighing, the daily gain between the last two weighings, and the
// salt ration by milk yield.
#include "events/CPesaje.h"
#include "events/DiaEvento.h"
#include "listings/CFechasListados.h"
#include "listings/ValoresListado.h"
#include "listings/personalizado/LecturasTexto.h"
#include "listings/personalizado/Mediana.h"
#include "listings/personalizado/RegistroReglas.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "listings/personalizado/ReglaPorFila.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/db/Conexion.h"
#include "platform/grid/FormatoCelda.h"

#include <algorithm>

namespace ReglasCalculo {

namespace {

// A member of the weight family: the number an operation of the weighings gives at the
// projection date, "-" for 0.
ReglaColumna familiaPeso(std::function<double(int32_t, const QDate&)> operacion, bool fechaDelPeriodo)
{
    return porFila([=](FilaCalculo& f) -> std::optional<Variant> {
        const QDate fecha = fechaDelPeriodo ? CFechasListados::Instancia().Proyeccion().date() : f.pasada.proyeccion.date();
        const double x = operacion(f.animal(), fecha);
        return Variant(x == 0.0 ? QStringLiteral("-") : general(x));
    });
}

// A number in the pattern "##0.#": one decimal at most, the point always shown ("110.", "100.4").
QString unDecimal(double x)
{
    QString t = QString::number(LecturasTexto::redondear(x, 1), 'f', 1);
    if (t.endsWith(QLatin1String(".0")))
        t.chop(1);
    return t;
}

// The median of a column of a table or view: the leading numbers of its values other than "-",
// Null and empty, in ascending order; 0 when there is none.
double calculoMediana(db::Conexion& c, const QString& tabla, const QString& columna)
{
    const QString col = tablas::cita(columna);
    const auto r = c.consultar("SELECT " + col + " FROM " + tablas::cita(tabla) + " WHERE " + col + " IS NOT NULL AND " + col
                               + " <> '-' AND " + col + " <> ''");
    std::vector<double> v;
    v.reserve(r.filas.size());
    for (const auto& f : r.filas)
        v.push_back(LecturasTexto::numeroInicial(f[0].toString()));
    std::sort(v.begin(), v.end());
    return Mediana::deOrdenados(v);
}

std::optional<Variant> valorRelativo(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    if (p.medianaPesoAjustado < 0)
        p.medianaPesoAjustado = calculoMediana(p.conexion, QStringLiteral("vw_PesosAjustados"), QStringLiteral("PesoAjustado"));
    const Variant& peso = f.celda(QStringLiteral("PesoAjustado"));
    if (peso.esNull() || !LecturasTexto::numeroCompleto(peso.toString()))
        return Variant(QStringLiteral("-"));
    if (p.medianaPesoAjustado == 0.0)
        throw ErrorEjecucion(NumError::DivisionPorCero, QStringLiteral("División por cero"));
    return Variant(unDecimal(LecturasTexto::numeroInicial(peso.toString()) / p.medianaPesoAjustado * 100.0));
}

// The first row of the supplementation parameters; none when the table has no row.
std::optional<db::Resultado> parametrosSuplemento(PasadaCalculo& p)
{
    auto r = p.conexion.consultar(QStringLiteral("SELECT * FROM ParamSup LIMIT 1"));
    if (r.filas.empty())
        return std::nullopt;
    return r;
}

const Variant& campo(const db::Resultado& r, const QString& nombre)
{
    for (size_t i = 0; i < r.columnas.size(); ++i)
        if (r.columnas[i].nombre.compare(nombre, Qt::CaseInsensitive) == 0)
            return r.filas[0][i];
    throw ErrorEjecucion(NumError::CampoNoEncontrado, "Elemento no encontrado en esta colección: " + nombre);
}

std::optional<Variant> sal(FilaCalculo& f)
{
    if (!f.tiene(QStringLiteral("LitrosUltimoCl")) || f.celda(QStringLiteral("LitrosUltimoCl")).esNull())
        return Variant(QStringLiteral("-"));
    const auto ps = parametrosSuplemento(f.pasada);
    if (!ps)
        return Variant(QStringLiteral("-"));
    const double litros = LecturasTexto::numeroInicial(f.texto(QStringLiteral("LitrosUltimoCl")));
    for (int k = 1; k <= 5; ++k) {
        const Variant& limite = campo(*ps, "LtsSal" + QString::number(k));
        if (limite.esNull())
            continue;
        const double l = limite.toDouble();
        if (l == 0.0)
            return k == 1 ? Variant(QStringLiteral("-")) : campo(*ps, "GramosSal" + QString::number(k - 1));
        if (l > litros)
            return campo(*ps, "GramosSal" + QString::number(k));
    }
    return campo(*ps, QStringLiteral("GramosSal5"));
}

QDate nacimiento(PasadaCalculo& p, int32_t id)
{
    return dia(valorRequerido(p, QStringLiteral("SELECT Nacimiento FROM Animales WHERE IDAnimal = ?"), {id}));
}

// The day of the animal's first weighing; none when it was never weighed.
std::optional<QDate> primerPesaje(PasadaCalculo& p, int32_t id)
{
    const auto v = primerValor(p, QStringLiteral("SELECT min(Fecha) FROM Pesajes WHERE IDAnimal = ?"), {id});
    if (!v || v->esNull())
        return std::nullopt;
    return dia(*v);
}

// Whether the first weighing stands for the birth weighing: it came fewer days after birth
// than the farm parameter says (a parameter that is missing or no number counts as holding).
bool primerPesajeEsNacimiento(PasadaCalculo& p, int dias)
{
    const auto v = primerValor(p, QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'DiasPrimerPeso' LIMIT 1"));
    if (!v)
        return true;
    const auto n = LecturasTexto::numeroCompleto(v->toString());
    return !n || dias < LecturasTexto::redondearPar(*n);
}

double pesoDelDia(PasadaCalculo& p, int32_t id, const QDate& d)
{
    return numero(valorRequerido(p, QStringLiteral("SELECT Peso FROM Pesajes WHERE Fecha >= ? AND Fecha < ? AND IDAnimal = ? "
                                                   "ORDER BY rowid LIMIT 1"),
                                 {DiaEvento::desde(d), DiaEvento::hasta(d), id}));
}

// The default birth weight of the animal's sex (a farm parameter).
double pesoPorDefecto(PasadaCalculo& p, int32_t id)
{
    const auto sexo = primerValor(p, QStringLiteral("SELECT Sexo FROM Animales WHERE IDAnimal = ?"), {id});
    const bool hembra = sexo && !sexo->esNull() && sexo->toBool();
    return numero(parametro(p, hembra ? QStringLiteral("PDefectoHembras") : QStringLiteral("PDefectoMachos")));
}

double cociente(double dividendo, double divisor)
{
    if (divisor == 0.0)
        throw ErrorEjecucion(NumError::DivisionPorCero, QStringLiteral("División por cero"));
    return dividendo / divisor;
}

// Where a gain since birth starts: the first weighing and the birth date, and whether that
// weighing stands for the birth weighing; none when the animal was never weighed.
struct InicioGanancia {
    QDate primero;
    QDate nacimiento;
    bool deNacimiento;
};

std::optional<InicioGanancia> inicioGanancia(PasadaCalculo& p, int32_t id)
{
    const auto primero = primerPesaje(p, id);
    if (!primero)
        return std::nullopt;
    const QDate b = nacimiento(p, id);
    return InicioGanancia{*primero, b, primerPesajeEsNacimiento(p, static_cast<int>(b.daysTo(*primero)))};
}

std::optional<Variant> ganPesoAcum(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    const int32_t id = f.animal();
    const auto inicio = inicioGanancia(p, id);
    if (!inicio)
        return Variant(QStringLiteral("-"));
    const QDate b = inicio->nacimiento;
    if (inicio->deNacimiento) {
        const double base = pesoDelDia(p, id, inicio->primero);
        const QDate fecha = dia(f.celda(QStringLiteral("Fecha")));
        if (fecha == b)
            return Variant(QStringLiteral("-"));
        return Variant(grid::formatearNumero(cociente(numero(f.celda(QStringLiteral("Peso"))) - base, b.daysTo(fecha)),
                                             QStringLiteral("0")));
    }
    const double base = pesoPorDefecto(p, id);
    const QDate ultima = dia(f.celda(QStringLiteral("FechaUltimoPesaje")));
    return Variant(grid::formatearNumero(cociente(numero(f.celda(QStringLiteral("UltimoPeso"))) - base, b.daysTo(ultima)),
                                         QStringLiteral("0.000")));
}

std::optional<Variant> gananciaAcumulada(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    const int32_t id = f.animal();
    const auto inicio = inicioGanancia(p, id);
    if (!inicio)
        return Variant(QStringLiteral("-"));
    const auto ultimo = p.conexion.consultar(
        QStringLiteral("SELECT UltimoPeso, FechaUltimoPesaje FROM sb_UltimoPesaje WHERE IDAnimal = ?"), {id});
    if (ultimo.filas.empty())
        return std::nullopt;
    const QDate b = inicio->nacimiento;
    const double w = LecturasTexto::redondearPar(numero(ultimo.filas[0][0]));
    const QDate u = dia(ultimo.filas[0][1]);
    if (inicio->deNacimiento) {
        if (u == b)
            return Variant(QStringLiteral("0"));
        return Variant(grid::formatearNumero(cociente(w - pesoDelDia(p, id, inicio->primero), b.daysTo(u) + 1),
                                             QStringLiteral("0.000")));
    }
    return Variant(grid::formatearNumero(cociente(w - pesoPorDefecto(p, id), b.daysTo(u)), QStringLiteral("0.000")));
}

std::optional<Variant> gpa(FilaCalculo& f)
{
    QString columna;
    for (const QString& n : f.nombres())
        if (n == QLatin1String("PesajeUltimoFecha") || n == QLatin1String("FechaUltimoPesaje") || n == QLatin1String("FechaPesaje")) {
            columna = n;
            break;
        }
    if (columna.isEmpty())
        throw ErrorEjecucion(NumError::CampoNoEncontrado, QStringLiteral("Elemento no encontrado en esta colección"));
    const Variant& fecha = f.celda(columna);
    if (fecha.esNull())
        throw ErrorEjecucion(NumError::UsoInvalidoDeNull, QStringLiteral("Uso no válido de Null"));
    return Variant(CPesaje::Predeterminado().ObtenerGananciaPesoAcumuladaLoteEnFecha(f.animal(), dia(fecha)));
}

} // namespace

void registrarPesos(Registro& r)
{
    r.insert(QStringLiteral("Peso prom hijos al nacimiento"),
             familiaPeso([](int32_t id, const QDate& d) { return CPesaje::Predeterminado().ObtenerPesoPromedioCriasNacimiento(id, d); }, false));
    r.insert(QStringLiteral("Peso prom hijos al destete"),
             familiaPeso([](int32_t id, const QDate& d) { return CPesaje::Predeterminado().ObtenerPesoPromedioCriasDestete(id, d); }, false));
    r.insert(QStringLiteral("Peso ganancia Nto - Dtte"),
             familiaPeso([](int32_t id, const QDate& d) { return CPesaje::Predeterminado().ObtenerGananciaPesoNacDestete(id, d); }, true));
    r.insert(QStringLiteral("Peso ganancia Nto - Ult Pesaje"),
             familiaPeso([](int32_t id, const QDate& d) { return CPesaje::Predeterminado().ObtenerGananciaPesoNacUltimo(id, d); }, true));
    r.insert(QStringLiteral("Peso ganancia Dtte - Ult Pesaje"),
             familiaPeso([](int32_t id, const QDate& d) { return CPesaje::Predeterminado().ObtenerGananciaPesoDesteteUltimo(id, d); }, true));
    for (const auto& [nombre, dias] : std::vector<std::pair<const char*, int>>{
             {"Peso ajustado 24 meses", 730}, {"Peso ajustado 16 meses", 490}, {"Peso ajustado 8 meses", 240},
             {"Peso ajustado 4 meses", 120}}) {
        const int n = dias;
        r.insert(QString::fromUtf8(nombre),
                 familiaPeso([n](int32_t id, const QDate& d) { return CPesaje::Predeterminado().ObtenerPesoAjustadoADias(id, d, n); }, false));
    }
    r.insert(QStringLiteral("ValorRelativo"), porFila(valorRelativo));
    r.insert(QStringLiteral("KgSal"), porFila(sal));
    r.insert(QStringLiteral("GrSal"), porFila(sal));
    r.insert(QStringLiteral("GanPesoAcum"), porFila(ganPesoAcum));
    r.insert(QStringLiteral("GPA"), porFila(gpa));
    r.insert(QStringLiteral("Ganancia acumulada"), porFila(gananciaAcumulada));
    const auto gananciaDiaria = porFila([](FilaCalculo& f) -> std::optional<Variant> {
        return Variant(basListados::GananciaDiariaPeso(f.animal()));
    });
    r.insert(QStringLiteral("Ganancia Diaria Peso"), gananciaDiaria);
    r.insert(QStringLiteral("GDP"), gananciaDiaria);
}

} // namespace ReglasCalculo
