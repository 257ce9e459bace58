#include "common/TextoHTML.h"

namespace TextoHTML {

QString escapar(const QString& texto)
{
    QString r;
    r.reserve(texto.size() + 8);
    for (const QChar c : texto) {
        switch (c.unicode()) {
        case '&': r += QLatin1String("&amp;"); break;
        case '<': r += QLatin1String("&lt;"); break;
        case '>': r += QLatin1String("&gt;"); break;
        case '\'': r += QLatin1String("&#39;"); break;
        case '"': r += QLatin1String("&quot;"); break;
        default: r += c;
        }
    }
    return r;
}

} // namespace TextoHTML
