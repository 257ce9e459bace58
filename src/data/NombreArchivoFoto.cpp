#include "data/NombreArchivoFoto.h"

namespace basDatos {

QString NombreArchivoFoto(const QString& etiqueta)
{
    QString r = etiqueta;
    if (r.startsWith('[')) {
        r.remove(0, 1);
        if (r.endsWith(']'))
            r.chop(1);
    }
    static const QString prohibidos = QStringLiteral(":;<=>?[]\\/*\"'_|");
    for (QChar& c : r)
        if (prohibidos.contains(c))
            c = '_';
    return r;
}

} // namespace basDatos
