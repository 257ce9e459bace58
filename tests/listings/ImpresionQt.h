// Readable texts in the failure messages of the listing tests.
#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}

inline void PrintTo(const QStringList& textos, std::ostream* os)
{
    *os << '{';
    for (const QString& t : textos)
        *os << " \"" << t.toStdString() << '"';
    *os << " }";
}
