#include "listings/personalizado/LecturasTexto.h"

#include "platform/core/Fecha.h"
#include "platform/grid/FormatoCelda.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>

namespace LecturasTexto {

namespace {

bool esBlanco(QChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Reads "[sign]digits[.digits][(E|D)[sign]digits]" from the start of a text without blanks into
// a C number; returns how many characters were taken.
int leerNumero(const QString& limpio, QByteArray& salida, bool milesEnEntera)
{
    int i = 0;
    const int n = static_cast<int>(limpio.size());
    auto digito = [&](int k) { return k < n && limpio[k].isDigit() && limpio[k].unicode() < 128; };
    if (i < n && (limpio[i] == '+' || limpio[i] == '-'))
        salida += limpio[i++].toLatin1();
    bool hayDigitos = false;
    while (digito(i) || (milesEnEntera && hayDigitos && i < n && limpio[i] == ',')) {
        if (limpio[i] != ',')
            salida += limpio[i].toLatin1();
        hayDigitos = true;
        ++i;
    }
    if (i < n && limpio[i] == '.') {
        salida += '.';
        ++i;
        while (digito(i)) {
            salida += limpio[i++].toLatin1();
            hayDigitos = true;
        }
    }
    if (!hayDigitos)
        return 0;
    if (i < n && (limpio[i] == 'E' || limpio[i] == 'e' || limpio[i] == 'D' || limpio[i] == 'd')) {
        int j = i + 1;
        QByteArray exponente = "e";
        if (j < n && (limpio[j] == '+' || limpio[j] == '-'))
            exponente += limpio[j++].toLatin1();
        if (digito(j)) {
            while (digito(j))
                exponente += limpio[j++].toLatin1();
            salida += exponente;
            i = j;
        }
    }
    return i;
}

} // namespace

double numeroInicial(const QString& texto)
{
    QString limpio;
    limpio.reserve(texto.size());
    for (const QChar c : texto)
        if (!esBlanco(c))
            limpio += c;
    QByteArray numero;
    if (leerNumero(limpio, numero, false) == 0)
        return 0.0;
    return std::strtod(numero.constData(), nullptr);
}

std::optional<double> numeroCompleto(const QString& texto)
{
    QString t = texto.trimmed();
    bool negativo = false;
    if (t.startsWith('-') || t.startsWith('+')) {
        negativo = t.startsWith('-');
        t = t.mid(1).trimmed();
    }
    if (t.startsWith('$'))
        t = t.mid(1).trimmed();
    if (t.isEmpty())
        return std::nullopt;
    QByteArray numero;
    const int leidos = leerNumero(t, numero, true);
    if (leidos == 0 || leidos != t.size())
        return std::nullopt;
    if (numero.startsWith('-') || numero.startsWith('+')) {
        if (negativo)   // "--5" is no number
            return std::nullopt;
        negativo = numero.startsWith('-');
        numero.remove(0, 1);
    }
    const double v = std::strtod(numero.constData(), nullptr);
    if (!std::isfinite(v))
        return std::nullopt;
    return negativo ? -v : v;
}

namespace {

// Whether a text has the exact shape of the canonical date text, every digit in its place
// ("2024-01-31 00:00:00"): such a text is read without the general date parser, to the same
// date.
bool formaCanonica(const QString& t)
{
    static const char Forma[] = "0000-00-00 00:00:00";
    if (t.size() != 19)
        return false;
    for (int i = 0; i < 19; ++i) {
        const char16_t c = t[i].unicode();
        if (Forma[i] == '0' ? (c < u'0' || c > u'9') : c != static_cast<char16_t>(Forma[i]))
            return false;
    }
    return true;
}

} // namespace

std::optional<QDateTime> fecha(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // The day form the listing views write ("2024-06-30"), read without the general parser: the
    // totals read every date of a column.
    if (t.size() == 10 && t[4] == QLatin1Char('-') && t[7] == QLatin1Char('-')) {
        int partes[3] = {0, 0, 0};
        bool cifras = true;
        for (int i = 0, parte = 0; i < 10 && cifras; ++i) {
            if (i == 4 || i == 7) {
                ++parte;
                continue;
            }
            cifras = t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9');
            partes[parte] = partes[parte] * 10 + (t[i].unicode() - '0');
        }
        const QDate d(partes[0], partes[1], partes[2]);
        if (cifras && d.isValid())
            return Fecha::crear(d);
    }
    QDateTime f = formaCanonica(t) ? Fecha::desdeTexto(QLatin1String(t.toLatin1())) : Fecha::desdeTexto(t);
    if (f.isValid())
        return f;
    static const char* const formatos[] = {"yyyy/MM/dd", "d/M/yyyy", "d-M-yyyy", "d/MMM/yyyy", "d-MMM-yyyy",
                                           "yyyy-MMM-dd", "yyyy/MM/dd hh:mm:ss AP", "yyyy/MM/dd HH:mm:ss"};
    for (const QLocale& local : {QLocale(), QLocale::c()}) {
        for (const char* formato : formatos) {
            const QDateTime d = local.toDateTime(t, QString::fromLatin1(formato));
            if (d.isValid())
                return Fecha::normalizar(d);
        }
    }
    return std::nullopt;
}

QString textoNumero(double numero)
{
    if (numero == 0.0)
        return QStringLiteral("0");
    QString s = QString::number(numero, 'g', 15);
    // Large and small magnitudes come out in exponent form; the general form keeps plain digits
    // while 15 significant digits suffice.
    if (s.contains('e')) {
        const double magnitud = std::fabs(numero);
        if (magnitud >= 1e-5 && magnitud < 1e15) {
            s = QString::number(numero, 'f', 15);
            if (s.contains('.')) {
                while (s.endsWith('0'))
                    s.chop(1);
                if (s.endsWith('.'))
                    s.chop(1);
            }
        }
    }
    return s;
}

double redondear(double numero, int decimales)
{
    const double factor = std::pow(10.0, decimales);
    const double escalado = numero * factor;
    // The nearest representation of the scaled value decides, so that 2.675 at two places
    // (held as 267.4999...) is not taken down.
    const double r = std::round(std::nextafter(escalado, escalado > 0 ? HUGE_VAL : -HUGE_VAL));
    return r / factor;
}

double redondearPar(double numero)
{
    return std::nearbyint(numero);
}

QString moneda(double numero)
{
    const QString cifra = grid::formatearNumero(std::fabs(numero), QStringLiteral("#,##0.00"));
    return (numero < 0 && cifra != QStringLiteral("0.00") ? QStringLiteral("-$") : QStringLiteral("$")) + cifra;
}

} // namespace LecturasTexto
