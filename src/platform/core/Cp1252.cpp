#include "platform/core/Cp1252.h"

#include <QHash>
#include <array>

namespace Cp1252 {

namespace {

// 0x80-0x9F of Windows-1252; 0 marks the five unassigned positions.
constexpr std::array<char16_t, 32> Alto = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

const QHash<char16_t, char>& inversa()
{
    static const QHash<char16_t, char> tabla = [] {
        QHash<char16_t, char> t;
        for (size_t i = 0; i < Alto.size(); ++i)
            if (Alto[i])
                t.insert(Alto[i], static_cast<char>(0x80 + i));
        return t;
    }();
    return tabla;
}

} // namespace

QByteArray codificar(const QString& texto)
{
    // One byte per character, written in place: a whole listing page goes through here at once.
    QByteArray salida(texto.size(), Qt::Uninitialized);
    char* destino = salida.data();
    const QChar* origen = texto.constData();
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t u = origen[i].unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            destino[i] = static_cast<char>(u);
        else if (auto it = inversa().constFind(u); it != inversa().constEnd())
            destino[i] = it.value();
        else
            destino[i] = '?';
    }
    return salida;
}

QString decodificar(const QByteArray& bytes)
{
    QString salida;
    salida.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u < 0xA0)
            salida.append(QChar(Alto[u - 0x80] ? Alto[u - 0x80] : u));
        else
            salida.append(QChar(u));
    }
    return salida;
}

} // namespace Cp1252
