#include "common/Decimal.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using u128 = unsigned __int128;

constexpr int EscalaMaxima = 28;
constexpr int DigitosMaximos = 29;   // 10^29 > 2^96 > 10^28
const u128 Limite = u128(1) << 96;

u128 aEntero(const std::string& digitos)
{
    u128 v = 0;
    for (char c : digitos)
        v = v * 10 + static_cast<unsigned>(c - '0');
    return v;
}

// Rounds m / 10 half to even, given the dropped digit and whether anything non-zero follows it.
u128 redondear(u128 m, int digito, bool resto)
{
    if (digito > 5 || (digito == 5 && (resto || (m & 1))))
        ++m;
    return m;
}

} // namespace

Decimal::Decimal(int64_t entero)
{
    m_negativo = entero < 0;
    m_mantisa = m_negativo ? u128(-(entero + 1)) + 1 : u128(entero);
}

std::optional<Decimal> Decimal::desdeTexto(QStringView texto, bool* desbordado)
{
    if (desbordado)
        *desbordado = false;
    auto fueraDeRango = [&]() -> std::optional<Decimal> {
        if (desbordado)
            *desbordado = true;
        return std::nullopt;
    };
    qsizetype i = 0;
    const qsizetype n = texto.size();
    bool negativo = false;
    if (i < n && (texto[i] == u'+' || texto[i] == u'-'))
        negativo = texto[i++] == u'-';

    std::string digitos;        // every digit of the mantissa, leading zeros dropped
    int64_t exponente = 0;      // value = digitos * 10^exponente
    bool alguno = false;
    bool punto = false;
    for (; i < n; ++i) {
        const QChar c = texto[i];
        if (c >= u'0' && c <= u'9') {
            alguno = true;
            if (!digitos.empty() || c != u'0')
                digitos.push_back(static_cast<char>(c.unicode()));
            if (punto)
                --exponente;
        } else if (c == u'.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    if (!alguno)
        return std::nullopt;
    if (i < n && (texto[i] == u'e' || texto[i] == u'E')) {
        ++i;
        bool expNegativo = false;
        if (i < n && (texto[i] == u'+' || texto[i] == u'-'))
            expNegativo = texto[i++] == u'-';
        int64_t e = 0;
        bool expDigitos = false;
        for (; i < n && texto[i] >= u'0' && texto[i] <= u'9'; ++i) {
            expDigitos = true;
            if (e < 1000000)
                e = e * 10 + (texto[i].unicode() - u'0');
        }
        if (!expDigitos)
            return std::nullopt;
        exponente += expNegativo ? -e : e;
    }
    if (i != n)
        return std::nullopt;

    Decimal d;
    // Trailing zeros of the mantissa only move the exponent.
    while (!digitos.empty() && digitos.back() == '0') {
        digitos.pop_back();
        ++exponente;
    }
    if (digitos.empty())
        return d;   // zero

    const int64_t longitud = static_cast<int64_t>(digitos.size());
    if (longitud + exponente > DigitosMaximos)
        return fueraDeRango();   // more integer digits than the range holds
    if (exponente >= 0) {
        digitos.append(static_cast<size_t>(exponente), '0');
        d.m_mantisa = aEntero(digitos);
        if (d.m_mantisa >= Limite)
            return fueraDeRango();
        d.m_negativo = negativo;
        return d;
    }

    // Fraction: keep at most 28 decimals and 29 significant digits, and fewer when the kept
    // digits, once rounded, do not fit in 96 bits. Each attempt rounds the full digit string
    // once: rounding an already rounded value again can move it the wrong way.
    int64_t escala = -exponente;
    int64_t quitar = std::max<int64_t>({escala - EscalaMaxima, longitud - DigitosMaximos, 0});
    u128 m = 0;
    for (;; ++quitar) {
        if (quitar > escala)
            return fueraDeRango();
        const int64_t quedan = longitud - quitar;
        m = 0;
        if (quedan > 0) {
            m = aEntero(digitos.substr(0, static_cast<size_t>(quedan)));
            if (quitar > 0) {
                const int digito = digitos[static_cast<size_t>(quedan)] - '0';
                const bool resto = digitos.find_first_not_of('0', static_cast<size_t>(quedan) + 1) != std::string::npos;
                m = redondear(m, digito, resto);
            }
        } else if (quedan == 0) {
            m = redondear(0, digitos[0] - '0', digitos.size() > 1);
        }
        if (m < Limite)
            break;
    }
    escala -= quitar;
    while (m != 0 && escala > 0 && m % 10 == 0) {
        m /= 10;
        --escala;
    }
    d.m_mantisa = m;
    d.m_escala = m == 0 ? 0 : static_cast<int>(escala);
    d.m_negativo = negativo && m != 0;
    return d;
}

QString Decimal::aTexto() const
{
    std::string digitos;
    u128 m = m_mantisa;
    do {
        digitos.push_back(static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    while (static_cast<int>(digitos.size()) <= m_escala)
        digitos.push_back('0');
    std::reverse(digitos.begin(), digitos.end());
    if (m_escala > 0) {
        digitos.insert(digitos.size() - static_cast<size_t>(m_escala), 1, '.');
        while (digitos.back() == '0')
            digitos.pop_back();
        if (digitos.back() == '.')
            digitos.pop_back();
    }
    if (m_negativo && m_mantisa != 0)
        digitos.insert(digitos.begin(), '-');
    return QString::fromLatin1(digitos.data(), static_cast<qsizetype>(digitos.size()));
}

double Decimal::aDouble() const
{
    // Through the text, so that the double is the one nearest to the exact value.
    return aTexto().toDouble();
}

bool Decimal::operator==(const Decimal& otro) const
{
    if (m_mantisa == 0 || otro.m_mantisa == 0)
        return m_mantisa == otro.m_mantisa;
    if (m_negativo != otro.m_negativo)
        return false;
    // The same value has one form once the trailing zeros of the fraction are removed.
    auto normal = [](u128 m, int e) {
        while (e > 0 && m % 10 == 0) {
            m /= 10;
            --e;
        }
        return std::pair<u128, int>(m, e);
    };
    return normal(m_mantisa, m_escala) == normal(otro.m_mantisa, otro.m_escala);
}
