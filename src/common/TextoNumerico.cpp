#include "common/TextoNumerico.h"

#include <QString>
#include <cmath>

namespace TextoNumerico {

bool esNumerico(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok && std::isfinite(d);
}

double valorInicial(const QString& texto)
{
    QString limpio;
    for (const QChar c : texto)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            limpio += c;
    int i = 0;
    if (i < limpio.size() && (limpio[i] == QLatin1Char('-') || limpio[i] == QLatin1Char('+')))
        ++i;
    bool punto = false;
    int fin = i;
    while (fin < limpio.size() && (limpio[fin].isDigit() || (!punto && limpio[fin] == QLatin1Char('.')))) {
        if (limpio[fin] == QLatin1Char('.'))
            punto = true;
        ++fin;
    }
    bool ok = false;
    const double v = limpio.left(fin).toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace TextoNumerico
