#include "animals/FechaTexto.h"

namespace FechaTexto {

QString aTexto(const QDate& fecha)
{
    if (!fecha.isValid())
        return {};
    return QStringLiteral("%1/%2/%3")
        .arg(fecha.day(), 2, 10, QLatin1Char('0'))
        .arg(fecha.month(), 2, 10, QLatin1Char('0'))
        .arg(fecha.year(), 4, 10, QLatin1Char('0'));
}

QDate desdeTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.size() != 10 || t.at(2) != QLatin1Char('/') || t.at(5) != QLatin1Char('/'))
        return {};
    bool okDia = false, okMes = false, okAnio = false;
    const int dia = QStringView(t).mid(0, 2).toInt(&okDia);
    const int mes = QStringView(t).mid(3, 2).toInt(&okMes);
    const int anio = QStringView(t).mid(6, 4).toInt(&okAnio);
    if (!okDia || !okMes || !okAnio)
        return {};
    return QDate(anio, mes, dia);
}

} // namespace FechaTexto
