#include "events/DiaEvento.h"

#include "common/ValoresSentencia.h"
#include "data/ConexionesAbiertas.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace DiaEvento {

QDate dia(const QString& texto)
{
    const QDateTime f = basFunciones::LeerFechaTexto(texto);
    if (f.isValid())
        return f.date();
    // The expected farrowing of a pregnancy check is written with the month's name.
    const QString t = texto.trimmed();
    QDate d = QLocale().toDate(t, QStringLiteral("yyyy-MMM-dd"));
    if (!d.isValid())
        d = QLocale::c().toDate(t, QStringLiteral("yyyy-MMM-dd"));
    return d;
}

Variant desde(const QDate& d)
{
    return Variant(Fecha::crear(d));
}

Variant hasta(const QDate& d)
{
    return Variant(Fecha::crear(d.addDays(1)));
}

QString texto(const QDate& d)
{
    return d.isValid() ? Fecha::aTexto(Fecha::crear(d)) : QString();
}

QDate hoy()
{
    return Fecha::hoy().date();
}

Variant valorDia(const QString& texto)
{
    const QDate d = dia(texto);
    if (!d.isValid())
        throw ErrorEjecucion(NumError::TiposNoCoinciden, QStringLiteral("No coinciden los tipos"));
    return desde(d);
}

double numero(const QString& texto)
{
    static const QRegularExpression inicio(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    const auto m = inicio.match(texto);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

int entero(const QString& texto)
{
    return static_cast<int>(std::nearbyint(numero(texto)));
}

QString parametro(const QString& nombre, bool* existe)
{
    auto rs = ConexionesAbiertas::dao().OpenRecordset(
        QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"), {nombre});
    if (existe)
        *existe = !rs->Eof();
    const QString valor = rs->Eof() ? QString() : rs->valor(0).toString();
    rs->Close();
    return valor;
}

} // namespace DiaEvento
