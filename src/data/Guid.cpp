#include "data/Guid.h"

#include <QRandomGenerator>

namespace basFunciones {

QString GenerarGuid(bool minusculas, bool conLlaves)
{
    static const char digitos[] = "0123456789ABCDEF";
    auto* azar = QRandomGenerator::global();
    QString guid(36, QLatin1Char(' '));
    for (int i = 0; i < 36; ++i) {
        const int pos = i + 1;
        if (pos == 9 || pos == 14 || pos == 19 || pos == 24)
            guid[i] = QLatin1Char('-');
        else if (pos == 15)
            guid[i] = QLatin1Char('4');
        else if (pos == 20)
            guid[i] = QLatin1Char(digitos[8 + azar->bounded(4)]);
        else
            guid[i] = QLatin1Char(digitos[azar->bounded(16)]);
    }
    if (minusculas)
        guid = guid.toLower();
    if (conLlaves)
        guid = QLatin1Char('{') + guid + QLatin1Char('}');
    return guid;
}

QString NormalizarGuid(const QString& texto)
{
    QString r = texto;
    r.replace(QLatin1String("{guid {"), QLatin1String("{"));
    r.replace(QLatin1String("}}"), QLatin1String("}"));
    return r;
}

} // namespace basFunciones
