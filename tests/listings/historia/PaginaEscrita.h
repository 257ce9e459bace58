// Reading back the page a history listing wrote: its bytes, and table rows without the blanks
// that an empty row id or an empty last cell leave at their ends.
#pragma once

#include "listings/ArchivoListado.h"

#include <QFile>
#include <QStringList>

inline QByteArray bytesPagina()
{
    QFile f(ArchivoListado::ruta());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline QStringList recortadas(const QStringList& filas)
{
    QStringList r;
    for (const QString& f : filas)
        r << f.trimmed();
    return r;
}
