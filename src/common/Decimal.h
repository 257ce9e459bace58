// An exact decimal number: a 96-bit whole number scaled by a power of ten from 0 to 28, so
// that up to 28-29 significant digits are kept and 0.1 is exactly one tenth. The numbers of
// the JSON answers of the web services are read into it.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class Decimal {
public:
    Decimal() = default;
    Decimal(int64_t entero);

    // Reads "[+-]digits[.digits][(e|E)[+-]digits]" with "." as the decimal point. Digits that
    // do not fit are rounded off (half to even); nothing when the text is not such a number or
    // the value lies outside the range (about 7.9e28), which `desbordado` then tells apart.
    static std::optional<Decimal> desdeTexto(QStringView texto, bool* desbordado = nullptr);

    // Plain notation, "." as the decimal point, no exponent and no trailing zeros.
    QString aTexto() const;
    double aDouble() const;
    bool esCero() const { return m_mantisa == 0; }

    // Equality of value (1.50 equals 1.5).
    bool operator==(const Decimal& otro) const;
    bool operator!=(const Decimal& otro) const { return !(*this == otro); }

private:
    unsigned __int128 m_mantisa = 0;   // below 2^96
    int m_escala = 0;                  // 0 to 28
    bool m_negativo = false;
};
