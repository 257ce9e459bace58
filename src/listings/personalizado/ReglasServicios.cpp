// Column rules about services, sires, abortions, farrowing intervals and offspring: the running
// count of an animal's rows, her abortions, the sire of her last service and of her last service
// after farrowing, the breed of a sire, her mean farrowing interval, the offspring of a
// farrowing and the sire of her latest litter.
#include "events/CParto.h"
#include "events/DiaEvento.h"
#include "listings/personalizado/ContadorOcurrencias.h"
#include "listings/personalizado/LecturasTexto.h"
#include "listings/personalizado/RazaListado.h"
#include "listings/personalizado/RegistroReglas.h"
#include "listings/personalizado/ReglaPorFila.h"
#include "listings/personalizado/TablasTrabajo.h"
#include "platform/db/Conexion.h"

namespace ReglasCalculo {

namespace {

using DiaEvento::desde;
using DiaEvento::hasta;

// A name as the cell shows it: "-" when it is missing or empty.
Variant nombreOGuion(const std::optional<Variant>& nombre)
{
    if (!nombre || nombre->esNull() || nombre->toString().isEmpty())
        return QStringLiteral("-");
    return *nombre;
}

std::optional<Variant> nombreDeAnimal(PasadaCalculo& p, const Variant& id)
{
    return primerValor(p, QStringLiteral("SELECT Nombre FROM Animales WHERE IDAnimal = ?"), {id});
}

std::optional<Variant> toroUltServicio(FilaCalculo& f)
{
    const Variant& ultimo = f.celda(QStringLiteral("fUltServicio"));
    if (ultimo.esNull() || ultimo.toString() == QLatin1String("-"))
        return Variant(QStringLiteral("-"));
    PasadaCalculo& p = f.pasada;
    const auto toro = primerValor(p, QStringLiteral("SELECT IDToro FROM CaloresServicios WHERE Fecha = ? AND IDAnimal = ?"),
                                  {DiaEvento::texto(dia(ultimo)), f.animal()});
    if (!toro)
        return Variant(QStringLiteral("-"));
    // A service without a sire: reading its id fails, which the pass reports.
    const int32_t idToro = static_cast<int32_t>(numero(*toro));
    return nombreOGuion(nombreDeAnimal(p, idToro));
}

std::optional<Variant> servicioPostparto(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    const int32_t id = f.animal();
    const QDate dp = p.proyeccion.date();
    const auto parto = primerValor(p, QStringLiteral("SELECT max(Fecha) FROM Partos WHERE IDAnimal = ? AND Fecha < ?"),
                                   {id, desde(dp)});
    if (!parto || parto->esNull())
        return Variant(QStringLiteral("-"));
    const QDate desdeParto = dia(*parto);
    // Her latest service from that farrowing to the projection date, both days included.
    const auto servicio = primerValor(
        p,
        QStringLiteral("SELECT max(Fecha) FROM CaloresServicios WHERE EsServicio <> 0 AND IDAnimal = ? AND Fecha >= ? AND Fecha < ?"),
        {id, desde(desdeParto), hasta(dp)});
    if (!servicio || servicio->esNull())
        return Variant(QStringLiteral("-"));
    const auto toro = primerValor(p, QStringLiteral("SELECT IDToro FROM CaloresServicios WHERE Fecha = ? AND IDAnimal = ?"),
                                  {*servicio, id});
    if (!toro || toro->esNull())
        return Variant(QStringLiteral("-"));
    return nombreOGuion(nombreDeAnimal(p, *toro));
}

// The mean interval between her farrowings before the reference date; "-" with fewer than two.
Variant interpartoPromedio(PasadaCalculo& p, int32_t id, const QDate& referencia)
{
    const auto r = p.conexion.consultar(
        QStringLiteral("SELECT Fecha FROM Partos WHERE Fecha < ? AND IDAnimal = ? ORDER BY Fecha DESC"), {desde(referencia), id});
    if (r.filas.size() < 2)
        return QStringLiteral("-");
    int64_t total = 0;
    QDate anterior = referencia;
    for (const auto& fila : r.filas) {
        const QDate d = dia(fila[0]);
        total += d.daysTo(anterior);
        anterior = d;
    }
    return LecturasTexto::textoNumero(
        LecturasTexto::redondear(static_cast<double>(total) / static_cast<double>(r.filas.size()), 0));
}

std::optional<Variant> criaParto(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    const QDate d = dia(f.celda(QStringLiteral("FUltParto")));
    const auto cria =
        primerValor(p, QStringLiteral("SELECT IDCria FROM Partos WHERE Fecha = ? AND IDAnimal = ?"), {DiaEvento::texto(d), f.animal()});
    if (!cria)
        return Variant(QStringLiteral("-"));
    if (cria->esNull())
        return Variant::null();
    const auto nombre = nombreDeAnimal(p, *cria);
    if (!nombre)
        return Variant(QStringLiteral("-"));
    return *nombre;
}

std::optional<Variant> sementalPartoActual(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    const auto cria = primerValor(p, QStringLiteral("SELECT IDCria FROM sb_UltimoParto WHERE IDAnimal = ?"), {f.animal()});
    if (!cria || cria->esNull())
        return Variant(QStringLiteral("-"));
    const auto padre = primerValor(p, QStringLiteral("SELECT IDPadre FROM Animales WHERE IDAnimal = ?"), {*cria});
    if (!padre || padre->esNull())
        return Variant(QStringLiteral("-"));
    return nombreOGuion(nombreDeAnimal(p, *padre));
}

std::optional<Variant> razaUltimoServicio(FilaCalculo& f)
{
    PasadaCalculo& p = f.pasada;
    const int32_t id = f.animal();
    const auto toro = primerValor(p,
                                  QStringLiteral("SELECT IDToro FROM CaloresServicios WHERE Fecha = "
                                                 "(SELECT FechaUltimoServicio FROM sb_UltimoServicio WHERE IDAnimal = ?) "
                                                 "AND IDAnimal = ?"),
                                  {id, id});
    if (!toro || toro->esNull())
        return Variant(QStringLiteral("-"));
    return Variant(RazaListado::texto(p.conexion, static_cast<int32_t>(numero(*toro))));
}

// The service counts of every row, row after row and, in a row, in the order of the table's
// columns, so that a table with both count columns counts an animal twice on each row: the
// first count column the pass meets numbers them all.
void conteoDeServicios(PasadaCalculo& p, const QString&)
{
    static const QStringList nombres = {QStringLiteral("NumServ"), QStringLiteral("Numero de Servicios")};
    const QString tabla = tablas::cita(p.tabla);
    QStringList columnas;
    for (const auto& c : p.conexion.consultar("SELECT * FROM " + tabla + " WHERE 0").columnas)
        if (nombres.contains(c.nombre))
            columnas << c.nombre;
    QStringList seleccion;
    for (const QString& c : columnas)
        seleccion << tablas::cita(c);
    const auto r = p.conexion.consultar("SELECT rowid, Animal, " + seleccion.join(", ") + " FROM " + tabla + " ORDER BY rowid");
    for (const auto& fila : r.filas) {
        for (int i = 0; i < columnas.size(); ++i) {
            if (fila[i + 2].toString() != QLatin1String("Calculado"))
                continue;
            const auto id = LecturasTexto::numeroCompleto(fila[1].toString());
            if (!id)
                continue;
            const int32_t n = ContadorOcurrencias::contar(static_cast<int32_t>(LecturasTexto::redondearPar(*id)));
            p.conexion.ejecutar("UPDATE " + tabla + " SET " + seleccion[i] + " = ? WHERE rowid = ?", {QString::number(n), fila[0]});
        }
    }
}

} // namespace

void registrarServicios(Registro& r)
{
    const ReglaColumna conteo = conteoDeServicios;
    r.insert(QStringLiteral("NumServ"), conteo);
    r.insert(QStringLiteral("Numero de Servicios"), conteo);
    r.insert(QStringLiteral("Número abortos"), porFila([](FilaCalculo& f) -> std::optional<Variant> {
                 const int32_t n = CParto::ObtenerCantidadAbortosVida(f.animal(), f.pasada.proyeccion.date());
                 return Variant(n == 0 ? QStringLiteral("-") : QString::number(n));
             }));
    r.insert(QStringLiteral("RazaSemental"), porFila([](FilaCalculo& f) -> std::optional<Variant> {
                 const QString toro = f.texto(QStringLiteral("Toro"));
                 auto& conocidas = f.pasada.razaPorToro;
                 if (const auto it = conocidas.constFind(toro); it != conocidas.constEnd())
                     return Variant(*it);
                 const auto id = primerValor(f.pasada, QStringLiteral("SELECT IDAnimal FROM Animales WHERE Nombre = ? LIMIT 1"),
                                             {toro});
                 const int32_t idToro = id && !id->esNull() ? static_cast<int32_t>(id->toLong()) : 0;
                 return Variant(*conocidas.insert(toro, RazaListado::texto(f.pasada.conexion, idToro)));
             }));
    r.insert(QStringLiteral("ToroUltServicio"), porFila(toroUltServicio));
    r.insert(QStringLiteral("Servicio Posparto Semental"), porFila(servicioPostparto));
    r.insert(QStringLiteral("Interparto promedio"), porFila([](FilaCalculo& f) -> std::optional<Variant> {
                 PasadaCalculo& p = f.pasada;
                 const int32_t id = f.animal();
                 const auto r = primerValor(p, QStringLiteral("SELECT FechaUltimoParto FROM sb_UltimoParto WHERE IDAnimal = ?"), {id});
                 if (!r || r->esNull())
                     return Variant(QStringLiteral("-"));
                 return interpartoPromedio(p, id, dia(*r));
             }));
    r.insert(QStringLiteral("PromInterp"), porFila([](FilaCalculo& f) -> std::optional<Variant> {
                 const Variant& parto = f.celda(QStringLiteral("fParto"));
                 const auto d = LecturasTexto::fecha(parto.toString());
                 if (!d)
                     return Variant(QStringLiteral("-"));
                 return interpartoPromedio(f.pasada, f.animal(), d->date());
             }));
    r.insert(QStringLiteral("CriaParto"), porFila(criaParto));
    r.insert(QStringLiteral("Parto actual Id semental padre"), porFila(sementalPartoActual));
    r.insert(QStringLiteral("Servicio semental raza"), porFila(razaUltimoServicio));
}

} // namespace ReglasCalculo
