// The exact decimal numbers of the JSON answers: reading, rounding off, range and equality.
#include "common/Decimal.h"

#include <gtest/gtest.h>

TEST(Decimal, LeeYEscribeSinPerderDigitos)
{
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"0", "0"},
        {"-0", "0"},
        {"+12", "12"},
        {"12.500", "12.5"},
        {"1.5e2", "150"},
        {"15E-1", "1.5"},
        {"1e+3", "1000"},
        {".25", "0.25"},
        {"5.", "5"},
        {"000123.4500", "123.45"},
        {"-79228162514264337593543950335", "-79228162514264337593543950335"},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
        // Beyond 28 decimals or 29 digits the value is rounded half to even.
        {"0.00000000000000000000000000005", "0"},
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
        {"1.23456789012345678901234567895", "1.234567890123456789012345679"},
        {"1e-40", "0"},
        // The rounding is done once, from all the digits, to the most decimals that keep the
        // mantissa within 96 bits: rounding first to 28 decimals and then again to fit gives
        // the wrong last digit whenever the first rounding makes or breaks a tie. Expected:
        // Python's decimal module, quantized half to even to that many decimals.
        {"8.00000000000000000000000000050001", "8.000000000000000000000000001"},
        {"-8.00000000000000000000000000050001", "-8.000000000000000000000000001"},
        {"8.00000000000000000000000000149999", "8.000000000000000000000000001"},
        {"8.0000000000000000000000000005", "8"},
        {"8.0000000000000000000000000015", "8.000000000000000000000000002"},
        {"7.9228162514264337593543950334999", "7.9228162514264337593543950335"},
        {"79228162514264337593543950334.50000000001", "79228162514264337593543950335"},
        {"12345678901234567890.123456789500001", "12345678901234567890.12345679"},
        {"0.000000000000000000000000000050001", "0.0000000000000000000000000001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto d = Decimal::desdeTexto(QString::fromLatin1(c.texto));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->aTexto(), QString::fromLatin1(c.esperado));
    }
}

TEST(Decimal, RechazaLoQueNoEsNumeroYLoQueSaleDelRango)
{
    for (const char* t : {"", "1.2.3", "--1", "e", "1e", "1e+", "+", ".", "1-2", "1e5e5", " 1"}) {
        SCOPED_TRACE(t);
        bool desbordado = true;
        EXPECT_FALSE(Decimal::desdeTexto(QString::fromLatin1(t), &desbordado));
        EXPECT_FALSE(desbordado);
    }
    for (const char* t : {"79228162514264337593543950336", "1e29", "-1e999999999", "79228162514264337593543950335.5"}) {
        SCOPED_TRACE(t);
        bool desbordado = false;
        EXPECT_FALSE(Decimal::desdeTexto(QString::fromLatin1(t), &desbordado));
        EXPECT_TRUE(desbordado);
    }
}

TEST(Decimal, IgualdadDeValor)
{
    EXPECT_EQ(*Decimal::desdeTexto(u"1.50"), *Decimal::desdeTexto(u"15e-1"));
    EXPECT_EQ(*Decimal::desdeTexto(u"-0"), Decimal(0));
    EXPECT_NE(*Decimal::desdeTexto(u"1.5"), *Decimal::desdeTexto(u"-1.5"));
    EXPECT_EQ(Decimal(-42).aTexto(), "-42");
    EXPECT_EQ(Decimal(INT64_MIN).aTexto(), "-9223372036854775808");
    EXPECT_DOUBLE_EQ(Decimal::desdeTexto(u"0.1")->aDouble(), 0.1);
}
