// Values and dates: the conversions the program's arithmetic relies on.
#include "NumeroError.h"
#include "platform/core/Cp1252.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Fecha.h"
#include "platform/core/Variant.h"

#include <gtest/gtest.h>

namespace {


TEST(VariantTest, RedondeoAEnteroEsAlParComoElLenguaje)
{
    const std::pair<double, int64_t> casos[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& [entrada, esperado] : casos)
        EXPECT_EQ(Variant(entrada).toLong(), esperado) << entrada;
    EXPECT_EQ(Variant("3.5").toLong(), 4);
    EXPECT_EQ(Variant(true).toLong(), -1);
}

TEST(VariantTest, ConversionesYErrores)
{
    EXPECT_DOUBLE_EQ(Variant(" 12.25 ").toDouble(), 12.25);
    EXPECT_EQ(Variant().toLong(), 0);
    EXPECT_EQ(Variant().toString(), "");
    EXPECT_EQ(Variant::null().toString(), "");
    EXPECT_TRUE(Variant::null().esNull());
    EXPECT_TRUE(Variant().esEmpty());
    EXPECT_EQ(numeroDe([] { Variant("doce").toLong(); }), NumError::TiposNoCoinciden);
    EXPECT_EQ(numeroDe([] { Variant::null().toLong(); }), NumError::UsoInvalidoDeNull);
    EXPECT_EQ(numeroDe([] { Variant(5e9).toInt32(); }), NumError::Desbordamiento);
    EXPECT_EQ(Variant(3.0).toString(), "3");
    EXPECT_EQ(Variant(0.1).toString(), "0.1");
    EXPECT_TRUE(Variant(1) == Variant(1.0));
    EXPECT_FALSE(Variant("1") == Variant(1));
}

TEST(VariantTest, FechasEnFormaCanonica)
{
    const QDateTime f = Fecha::crear(2023, 3, 26, 2, 30, 0); // a daylight-saving gap in many zones
    EXPECT_EQ(Fecha::aTexto(f), "2023-03-26 02:30:00");
    EXPECT_EQ(Variant(f).toString(), "2023-03-26 02:30:00");
    EXPECT_EQ(Fecha::desdeTexto(QString("2023-03-26 02:30:00")), f);
    EXPECT_EQ(Fecha::desdeTexto(QString("2023-03-26")), Fecha::crear(2023, 3, 26));
    EXPECT_EQ(Fecha::desdeTexto(QString("2023-03-26T02:30:00.123Z")), f);
    EXPECT_FALSE(Fecha::desdeTexto(QString("2023-02-30 00:00:00")).isValid());
    EXPECT_FALSE(Fecha::desdeTexto(QString("26/03/2023")).isValid());
    EXPECT_EQ(Variant("2024-01-02").toDate(), Fecha::crear(2024, 1, 2));
    // Serial days since 1899-12-30, as date arithmetic expects.
    EXPECT_DOUBLE_EQ(Variant(Fecha::crear(1900, 1, 1)).toDouble(), 2.0);
    EXPECT_EQ(Variant(45292.5).toDate(), Fecha::crear(2024, 1, 1, 12, 0, 0));
}

TEST(Cp1252Test, IdaYVueltaConLosCaracteresPropiosDeLaPagina)
{
    const QString texto = QString::fromUtf8("Año € “citas” ñ — ü");
    const QByteArray b = Cp1252::codificar(texto);
    EXPECT_EQ(b.size(), texto.size());
    EXPECT_EQ(static_cast<unsigned char>(b.at(4)), 0x80); // the euro sign
    EXPECT_EQ(Cp1252::decodificar(b), texto);
    EXPECT_EQ(Cp1252::codificar(QString::fromUtf8("漢")), QByteArray("?"));
}

} // namespace
