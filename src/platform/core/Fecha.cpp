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

namespace {

// Reads n digits at p; -1 when one of them is not a digit.
int digitos(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

} // namespace

QDateTime desdeTexto(QLatin1String texto)
{
    // The canonical form, read without the general parser: it is what every stored date is.
    const char* p = texto.data();
    if (texto.size() == 19 && p[4] == '-' && p[7] == '-' && p[10] == ' ' && p[13] == ':' && p[16] == ':') {
        const int y = digitos(p, 4), m = digitos(p + 5, 2), d = digitos(p + 8, 2);
        const int h = digitos(p + 11, 2), mi = digitos(p + 14, 2), s = digitos(p + 17, 2);
        const QDate fecha(y, m, d);
        const QTime hora(h, mi, s);
        if (y >= 0 && m >= 0 && d >= 0 && h >= 0 && mi >= 0 && s >= 0 && fecha.isValid() && hora.isValid())
            return crear(fecha, hora);
        return {};
    }
    return desdeTexto(QString(texto));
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
