#include "common/basBase64Coder.h"

#include "platform/core/ErrorEjecucion.h"

#include <array>

namespace basBase64Coder {

namespace {

constexpr char Alfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of each 7-bit character in the alphabet, 255 outside it.
const std::array<unsigned char, 128>& inverso()
{
    static const std::array<unsigned char, 128> tabla = [] {
        std::array<unsigned char, 128> t{};
        t.fill(255);
        for (int i = 0; i < 64; ++i)
            t[static_cast<unsigned char>(Alfabeto[i])] = static_cast<unsigned char>(i);
        return t;
    }();
    return tabla;
}

QByteArray aBytes(const QString& texto)
{
    QByteArray b;
    b.reserve(texto.size());
    for (const QChar c : texto)
        b.append(c.unicode() > 255 ? '?' : static_cast<char>(c.unicode()));
    return b;
}

[[noreturn]] void fallo(const char* mensaje)
{
    throw ErrorEjecucion(NumeroError, QString::fromLatin1(mensaje));
}

QByteArray decodificar(const QByteArray& entrada)
{
    if (entrada.size() % 4 != 0)
        fallo("Length of Base64 encoded input string is not a multiple of 4.");
    qsizetype m = entrada.size();
    while (m > 0 && entrada[m - 1] == '=')
        --m;
    const qsizetype largo = (m * 3) / 4;
    if (largo == 0)
        fallo("Base64 encoded input string holds no data.");
    // A last group of a single data character carries only 6 bits, not a byte: no encoder
    // writes it, and decoding it would store one byte more than the result holds.
    if (m % 4 == 1)
        fallo("Base64 encoded input string ends with a single data character.");

    const auto& tabla = inverso();
    auto valor = [&](qsizetype i) -> unsigned {
        const auto c = i < m ? static_cast<unsigned char>(entrada[i]) : static_cast<unsigned char>('A');
        if (c > 127 || tabla[c] > 63)
            fallo("Illegal character in Base64 encoded data.");
        return tabla[c];
    };
    QByteArray salida(largo, Qt::Uninitialized);
    qsizetype o = 0;
    for (qsizetype i = 0; i < m; i += 4) {
        const unsigned c0 = valor(i), c1 = valor(i + 1), c2 = valor(i + 2), c3 = valor(i + 3);
        salida[o++] = static_cast<char>((c0 << 2) | (c1 >> 4));
        if (o < largo)
            salida[o++] = static_cast<char>(((c1 & 0x0F) << 4) | (c2 >> 2));
        if (o < largo)
            salida[o++] = static_cast<char>(((c2 & 0x03) << 6) | c3);
    }
    return salida;
}

} // namespace

QString CodificarBytesBase64(const QByteArray& bytes)
{
    const qsizetype n = bytes.size();
    if (n == 0)
        return QString();
    const qsizetype largo = ((n + 2) / 3) * 4;
    const qsizetype datos = (n * 4 + 2) / 3;
    QString salida(largo, Qt::Uninitialized);
    qsizetype o = 0;
    for (qsizetype i = 0; i < n; i += 3) {
        const unsigned b0 = static_cast<unsigned char>(bytes[i]);
        const unsigned b1 = i + 1 < n ? static_cast<unsigned char>(bytes[i + 1]) : 0u;
        const unsigned b2 = i + 2 < n ? static_cast<unsigned char>(bytes[i + 2]) : 0u;
        salida[o++] = QLatin1Char(Alfabeto[b0 >> 2]);
        salida[o++] = QLatin1Char(Alfabeto[((b0 & 0x03) << 4) | (b1 >> 4)]);
        salida[o] = o < datos ? QLatin1Char(Alfabeto[((b1 & 0x0F) << 2) | (b2 >> 6)]) : QLatin1Char('=');
        ++o;
        salida[o] = o < datos ? QLatin1Char(Alfabeto[b2 & 0x3F]) : QLatin1Char('=');
        ++o;
    }
    return salida;
}

QString CodificarTextoBase64(const QString& texto)
{
    return CodificarBytesBase64(aBytes(texto));
}

QString DecodificarTextoBase64(const QString& texto)
{
    if (texto.isEmpty())
        return QString();
    return QString::fromLatin1(decodificar(aBytes(texto)));
}

QByteArray DecodificarBase64Bytes(const QString& texto)
{
    return decodificar(aBytes(texto));
}

} // namespace basBase64Coder
