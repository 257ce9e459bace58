#include "platform/sheet/FormatoNumero.h"

#include "platform/core/Fecha.h"

#include <cmath>

namespace sheet {

namespace {

// The built-in formats that show dates or times (the ids a workbook uses without defining).
bool esFechaIncorporada(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// A bracketed part of a code is a colour, a condition or a locale, except the elapsed-time
// parts [h], [mm], [ss].
bool esTiempoTranscurrido(const QString& dentro)
{
    if (dentro.isEmpty())
        return false;
    for (const QChar c : dentro) {
        const QChar l = c.toLower();
        if (l != 'h' && l != 'm' && l != 's')
            return false;
    }
    return true;
}

} // namespace

bool esFormatoFecha(int idFormato, const QString& codigo)
{
    if (codigo.isEmpty())
        return esFechaIncorporada(idFormato);
    const int n = codigo.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = codigo.at(i);
        if (c == '"') {  // literal text
            const int fin = codigo.indexOf('"', i + 1);
            if (fin < 0)
                break;
            i = fin;
        } else if (c == '\\' || c == '_' || c == '*') {  // escaped, spacing or fill character
            ++i;
        } else if (c == '[') {
            const int fin = codigo.indexOf(']', i + 1);
            if (fin < 0)
                break;
            if (esTiempoTranscurrido(codigo.mid(i + 1, fin - i - 1)))
                return true;
            i = fin;
        } else {
            const QChar l = c.toLower();
            if (l == 'd' || l == 'm' || l == 'y' || l == 'h' || l == 's')
                return true;
        }
    }
    return false;
}

QDateTime fechaDeSerie(double serie, bool sistema1904)
{
    QDateTime base;
    if (sistema1904)
        base = Fecha::crear(1904, 1, 1);
    else if (serie >= 1 && serie < 61)
        base = Fecha::crear(1899, 12, 31);
    else
        base = Fecha::crear(1899, 12, 30);
    const qint64 segundos = std::llround(serie * 86400.0);
    return base.addSecs(segundos);
}

} // namespace sheet
