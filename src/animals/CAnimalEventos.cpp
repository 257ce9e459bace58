// The latest events of the held animal, as the texts that the multi-event entry windows show:
// current stay, latest farrowing, heat or service, pregnancy check, open litter, weighing with
// its daily gain, and the open days of a female. Nothing is written or kept between calls.
#include "animals/CAnimal.h"

#include "animals/FechaTexto.h"

#include "common/ValoresSentencia.h"
#include "data/ConexionesAbiertas.h"
#include "data/Trampa.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

#include <cmath>

namespace {

const QString Objeto = QStringLiteral("cAnimal");

// A date read from a row: stored dates come typed, computed ones (views) as text.
QDateTime aFecha(const Variant& v)
{
    if (v.sinValor())
        return {};
    if (v.tipo() == Variant::Tipo::Date)
        return v.toDate();
    return Fecha::desdeTexto(v.toString().trimmed());
}

QString fechaMostrada(const Variant& v)
{
    const QDateTime f = aFecha(v);
    return f.isValid() ? FechaTexto::aTexto(f.date()) : QString();
}

QString texto(const Variant& v)
{
    return v.sinValor() ? QString() : v.toString();
}

// The bounds of "today" as stored dates: on or before today is before tomorrow's midnight.
QDateTime manana()
{
    return Fecha::hoy().addDays(1);
}

// "##0.0#": one decimal always, a second one only when it is not zero.
QString formatoPeso(double peso)
{
    QString s = QString::number(peso, 'f', 2);
    if (s.endsWith('0'))
        s.chop(1);
    return s;
}

// Whole days from one date to another, halves to even.
int dias(const QDateTime& desde, const QDateTime& hasta)
{
    return static_cast<int>(std::nearbyint(static_cast<double>(desde.msecsTo(hasta)) / 86400000.0));
}

// The first row of a read-only query, or none.
std::vector<Variant> primeraFila(const QString& sql, const db::Parametros& valores)
{
    auto rs = ConexionesAbiertas::dao().OpenRecordset(sql, valores);
    std::vector<Variant> fila;
    if (!rs->Eof())
        for (int i = 0; i < rs->FieldsCount(); ++i)
            fila.push_back(rs->valor(i));
    rs->Close();
    return fila;
}

// Runs the reading step of a text answer under the handler; an empty list on leave.
QStringList respuesta(const QString& procedimiento, int cantidad,
                      const std::function<void(QStringList&)>& leer)
{
    QStringList textos;
    for (int i = 0; i < cantidad; ++i)
        textos << QString();
    Trampa t(procedimiento, Objeto);
    if (!t.paso(0, [&] { leer(textos); }))
        return {};
    return textos;
}

} // namespace

QStringList CAnimal::BuscarLocalizacionActual()
{
    return respuesta("BuscarLocalizacionActual", 3, [&](QStringList& r) {
        const auto fila = primeraFila(
            "SELECT (SELECT o.Nombre FROM Potreros o WHERE o.IDPotrero = p.IDPotrero), p.FechaEntrada FROM Pastoreo p "
            "WHERE p.IDAnimal = ? AND p.FechaEntrada < ? AND (p.FechaSalida IS NULL OR p.FechaSalida = '')",
            {IDAnimal, manana()});
        if (fila.empty())
            return;
        r[0] = texto(fila[0]);
        r[1] = fechaMostrada(fila[1]);
    });
}

QStringList CAnimal::BuscarUltimoParto()
{
    return respuesta("BuscarUltimoParto", 3, [&](QStringList& r) {
        const auto fila = primeraFila(
            "SELECT IDParto, Fecha FROM Partos WHERE IDAnimal = ? ORDER BY Fecha IS NULL, Fecha DESC", {IDAnimal});
        if (fila.empty())
            return;
        r[0] = texto(fila[0]);
        r[1] = fechaMostrada(fila[1]);
    });
}

QStringList CAnimal::BuscarUltimoCalorServicio()
{
    return respuesta("BuscarUltimoCalorServicio", 3, [&](QStringList& r) {
        const auto fila = primeraFila(
            "SELECT t.IDAnimal, t.Nombre, c.Fecha FROM CaloresServicios c LEFT JOIN Animales t ON t.IDAnimal = c.IDToro "
            "WHERE c.IDAnimal = ? AND c.Fecha < ? ORDER BY c.Fecha DESC",
            {IDAnimal, manana()});
        if (fila.empty())
            return;
        r[0] = fila[0].sinValor() ? QStringLiteral("Calor no servido") : texto(fila[1]);
        r[1] = fechaMostrada(fila[2]);
    });
}

QStringList CAnimal::BuscarUltimaPalpacion()
{
    return respuesta("BuscarUltimaPalpacion", 3, [&](QStringList& r) {
        const auto fila = primeraFila(
            "SELECT DiasGestacion, Fecha FROM Palpaciones WHERE IDAnimal = ? AND Fecha < ? ORDER BY Fecha DESC",
            {IDAnimal, manana()});
        if (fila.empty())
            return;
        const bool prenada = !fila[0].sinValor() && fila[0].toDouble() > 0;
        r[0] = prenada ? QStringLiteral("Preñada") : QStringLiteral("Vacía");
        r[1] = fechaMostrada(fila[1]);
    });
}

QStringList CAnimal::BuscarCamadaVigente(const QString& fechaEvaluacion)
{
    return respuesta("BuscarCamadaVigente", 5, [&](QStringList& r) {
        const QDateTime evaluacion = basFunciones::LeerFechaTexto(fechaEvaluacion);
        if (!evaluacion.isValid())
            throw ErrorEjecucion(NumError::TiposNoCoinciden, "No coinciden los tipos");
        // Compared by day: the time of day plays no part, and a litter without a date never counts.
        const auto fila = primeraFila(
            "SELECT c.IDCamada, c.IDParto, c.FechaCamada, c.NacidosVivos FROM Camada c "
            "WHERE c.IDAnimal = ? AND NOT EXISTS (SELECT 1 FROM DesteteCamada d WHERE d.IDCamada = c.IDCamada) "
            "AND substr(c.FechaCamada, 1, 10) < ? ORDER BY c.IDCamada DESC",
            {IDAnimal, evaluacion.date().toString("yyyy-MM-dd")});
        if (fila.empty())
            return;
        r[0] = texto(fila[0]);
        r[1] = texto(fila[1]);
        r[2] = fechaMostrada(fila[2]);
        r[3] = texto(fila[3]);
    });
}

QStringList CAnimal::BuscarUltimoPesaje()
{
    QStringList r{QString(), QString(), QString()};
    Trampa t(QStringLiteral("BuscarUltimoPesaje"), Objeto);
    std::shared_ptr<db::Recordset> rs;
    if (!t.paso(0, [&] {
            rs = ConexionesAbiertas::dao().OpenRecordset(
                "SELECT Peso, Fecha FROM Pesajes WHERE IDAnimal = ? AND Peso > 0 AND Fecha < ? ORDER BY Fecha DESC",
                {IDAnimal, Fecha::hoy()});
        }))
        return {};
    if (!rs || rs->Eof())
        return r;
    double peso = 0;
    QDateTime fecha;
    if (!t.paso(0, [&] {
            peso = rs->valor(0).toDouble();
            fecha = aFecha(rs->valor(1));
            r[0] = formatoPeso(peso);
            r[1] = fechaMostrada(rs->valor(1));
        }))
        return {};
    if (!t.paso(95, [&] {
            rs->MoveNext();
            if (rs->Eof())
                return;
            const double anterior = rs->valor(0).toDouble();
            const int entre = dias(aFecha(rs->valor(1)), fecha);
            // Two weighings of the same day give no gain.
            if (entre == 0)
                return;
            r[2] = QString::number((peso - anterior) / entre, 'f', 2);
        }))
        return {};
    return r;
}

int CAnimal::BuscarDiasAbiertos()
{
    if (!Sexo)
        return -1;
    int resultado = 0;
    Trampa t(QStringLiteral("BuscarDiasAbiertos"), Objeto);
    const QDateTime hoy = Fecha::hoy();
    bool parida = false;
    QDateTime concepcion;
    if (!t.paso(0, [&] {
            const auto fila = primeraFila(
                "SELECT max(Fecha) FROM Partos WHERE IDAnimal = ? AND Fecha IS NOT NULL AND Fecha < ?", {IDAnimal, hoy});
            parida = !fila.empty() && aFecha(fila[0]).isValid();
        }))
        return 0;
    if (!t.paso(0, [&] {
            const auto fila = primeraFila("SELECT FechaConcepcion FROM sb_FechaConcepcion WHERE IDAnimal = ?", {IDAnimal});
            if (!fila.empty())
                concepcion = aFecha(fila[0]);
        }))
        return 0;
    const QDateTime fin = concepcion.isValid() ? concepcion : hoy;
    if (parida) {
        if (!t.paso(0, [&] {
                const auto fila = primeraFila("SELECT FechaUltimoParto FROM sb_UltimoParto WHERE IDAnimal = ?", {IDAnimal});
                const QDateTime ultimo = fila.empty() ? QDateTime() : aFecha(fila[0]);
                resultado = ultimo.isValid() ? dias(ultimo, fin) : 0;
            }))
            return 0;
        return resultado;
    }
    if (!t.paso(0, [&] {
            const auto fila = primeraFila("SELECT FechaApta FROM sb_FechaApta WHERE IDAnimal = ?", {IDAnimal});
            const QDateTime apta = fila.empty() ? QDateTime() : aFecha(fila[0]);
            if (!apta.isValid()) {
                resultado = -1;
                return;
            }
            const int n = dias(apta, fin);
            resultado = n < 0 ? -1 : n;
        }))
        return 0;
    return resultado;
}
