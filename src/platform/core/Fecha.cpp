#include "platform/core/Fecha.h"


namespace Fecha {

QDateTime crear(const QDate& fecha, const QTime& hora)
{
    return QDateTime(fecha, hora.isValid() ? hora : QTime(0, 0), Qt::UTC);
}

QDateTime crear(int anio, int mes, int dia, int hora, int minuto, int segundo)
{
    return crear(QDate(anio, mes, dia), QTime(hora, minuto, segundo));
}

QDateTime normalizar(const QDateTime& valor)
{
    if (!valor.isValid())
        return {};
    if (valor.timeSpec() == Qt::UTC)
        return valor;
    return crear(valor.date(), valor.time());
}

QDateTime ahora()
{
    const QDateTime local = QDateTime::currentDateTime();
    const QTime t = local.time();
    return crear(local.date(), QTime(t.hour(), t.minute(), t.second()));
}

QDateTime hoy()
{
    return crear(QDate::currentDate());
}

QString aTexto(const QDateTime& valor)
{
    if (!valor.isValid())
        return {};
    return normalizar(valor).toString(FormatoCanonico);
}

QDateTime desdeTexto(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.size() < 10)
        return {};
    const QDate d = QDate::fromString(t.left(10), "yyyy-MM-dd");
    if (!d.isValid())
        return {};
    if (t.size() == 10)
        return crear(d);
    const QChar sep = t.at(10);
    if (sep != ' ' && sep != 'T')
        return {};
    QString resto = t.mid(11);
    // Drop fractions of a second and a trailing zone marker if another writer left them.
    const int punto = resto.indexOf('.');
    if (punto >= 0)
        resto = resto.left(punto);
    if (resto.endsWith('Z'))
        resto.chop(1);
    QTime h = QTime::fromString(resto, "HH:mm:ss");
    if (!h.isValid())
        h = QTime::fromString(resto, "HH:mm");
    if (!h.isValid())
        return {};
    return crear(d, h);
}

} // namespace Fecha
