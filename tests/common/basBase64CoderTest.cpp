// Base64: agreement with Python's base64/binascii (3.11, strict decoding) on a table of
// cases, malformed input included, and the rules of this coder where they differ.
#include "common/basBase64Coder.h"
#include "platform/core/ErrorEjecucion.h"

#include <gtest/gtest.h>

using namespace basBase64Coder;

namespace {

// The error of a decoding, or 0 when it succeeded.
int falloAlDecodificar(const QString& texto, QString* descripcion = nullptr)
{
    try {
        DecodificarBase64Bytes(texto);
    } catch (const ErrorEjecucion& e) {
        if (descripcion)
            *descripcion = e.descripcion();
        return e.numero();
    }
    return 0;
}

const QString Longitud = "Length of Base64 encoded input string is not a multiple of 4.";
const QString Ilegal = "Illegal character in Base64 encoded data.";

} // namespace

// Expected: base64.b64encode(bytes).
TEST(Base64, CodificaComoPython)
{
    const struct {
        QByteArray bytes;
        const char* esperado;
    } casos[] = {
        {QByteArray::fromHex(""), ""},
        {QByteArray::fromHex("66"), "Zg=="},
        {QByteArray::fromHex("666f"), "Zm8="},
        {QByteArray::fromHex("666f6f"), "Zm9v"},
        {QByteArray::fromHex("666f6f62"), "Zm9vYg=="},
        {QByteArray::fromHex("666f6f6261"), "Zm9vYmE="},
        {QByteArray::fromHex("666f6f626172"), "Zm9vYmFy"},
        {QByteArray::fromHex("00"), "AA=="},
        {QByteArray::fromHex("0000"), "AAA="},
        {QByteArray::fromHex("fffefd"), "//79"},
        {QByteArray::fromHex("fbefbe"), "++++"},
        {QByteArray::fromHex("00050a0f14191e23282d32373c41464b50555a5f64696e73787d82878c91969ba0a5aaafb4b9bec3c8cdd2d7dce1e6ebf0f5faff"),
         "AAUKDxQZHiMoLTI3PEFGS1BVWl9kaW5zeH2Ch4yRlpugpaqvtLm+w8jN0tfc4ebr8PX6/w=="},
        {QByteArray::fromHex("616c6961733a636c6176652073656372657461"), "YWxpYXM6Y2xhdmUgc2VjcmV0YQ=="},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(CodificarBytesBase64(c.bytes), QString::fromLatin1(c.esperado));
        EXPECT_EQ(CodificarTextoBase64(QString::fromLatin1(c.bytes)), QString::fromLatin1(c.esperado));
    }
}

// Expected: binascii.a2b_base64(text, strict_mode=True), or its error in the comment.
TEST(Base64, DecodificaComoPython)
{
    const struct {
        const char* texto;
        bool valido;
        QByteArray bytes;
    } casos[] = {
        {"Zg==", true, QByteArray::fromHex("66")},
        {"Zm8=", true, QByteArray::fromHex("666f")},
        {"Zm9v", true, QByteArray::fromHex("666f6f")},
        {"Zm9vYg==", true, QByteArray::fromHex("666f6f62")},
        {"Zm9vYmFy", true, QByteArray::fromHex("666f6f626172")},
        {"AA==", true, QByteArray::fromHex("00")},
        {"AAA=", true, QByteArray::fromHex("0000")},
        {"////", true, QByteArray::fromHex("ffffff")},
        {"++++", true, QByteArray::fromHex("fbefbe")},
        {"QR==", true, QByteArray::fromHex("41")},
        {"QUJDRA==", true, QByteArray::fromHex("41424344")},
        {"QUJDRA=", false, {}},       // Incorrect padding
        {"Q", false, {}},             // number of data characters (1) cannot be 1 more than a multiple of 4
        {"QUJ D", false, {}},         // Only base64 data is allowed
        {"QUJD\n", false, {}},        // Only base64 data is allowed
        {"QQ=A", false, {}},          // Discontinuous padding not allowed
        {"QUJDRA==QUJD", false, {}},  // Excess data after padding
        {"A===", false, {}},          // number of data characters (1) cannot be 1 more than a multiple of 4
        {"QUJDR===", false, {}},      // number of data characters (5) cannot be 1 more than a multiple of 4
        {"====", false, {}},          // Leading padding not allowed
        {"-_-_", false, {}},          // Only base64 data is allowed
        {"Zm9v!A==", false, {}},      // Only base64 data is allowed
        {"Zm9vYmFy\xc3\xa9===", false, {}},  // Only base64 data is allowed
    };
    for (const auto& c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        SCOPED_TRACE(c.texto);
        if (c.valido) {
            EXPECT_EQ(DecodificarBase64Bytes(texto), c.bytes);
            EXPECT_EQ(DecodificarTextoBase64(texto), QString::fromLatin1(c.bytes));
        } else {
            EXPECT_EQ(falloAlDecodificar(texto), NumeroError);
        }
    }
}

TEST(Base64, MensajesDeLosFallos)
{
    QString d;
    EXPECT_EQ(falloAlDecodificar("QUJDR", &d), NumeroError);
    EXPECT_EQ(d, Longitud);
    for (const char* t : {"QU D", "QU\nD", "Q=JD", "QUJ\x7f"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(falloAlDecodificar(t, &d), NumeroError);
        EXPECT_EQ(d, Ilegal);
    }
    // A last group with a single data character holds no whole byte.
    for (const char* t : {"QUJDR===", "QUJDRUZHS==="}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(falloAlDecodificar(t, &d), NumeroError);
        EXPECT_EQ(d, "Base64 encoded input string ends with a single data character.");
    }
    // A character beyond 8 bits counts as "?", which is not in the alphabet.
    EXPECT_EQ(falloAlDecodificar(QString::fromUtf8("QUJ€"), &d), NumeroError);
    EXPECT_EQ(d, Ilegal);
}

TEST(Base64, ReglasPropiasDelCodificador)
{
    // Every "=" at the end is dropped, however many.
    EXPECT_EQ(DecodificarBase64Bytes("QUJD===="), QByteArray("ABC"));
    // Nothing but padding, or one data character, leaves no byte: a failure.
    EXPECT_EQ(falloAlDecodificar("===="), NumeroError);
    EXPECT_EQ(falloAlDecodificar("Q==="), NumeroError);
    // The empty text: the text form answers it, the byte form refuses it.
    EXPECT_EQ(DecodificarTextoBase64(""), QString());
    EXPECT_EQ(falloAlDecodificar(""), NumeroError);
    EXPECT_EQ(CodificarTextoBase64(""), QString());
    // Texts are 8-bit codes: a character above 255 becomes "?".
    EXPECT_EQ(CodificarTextoBase64(QString::fromUtf8("5€")), CodificarTextoBase64("5?"));
    EXPECT_EQ(CodificarTextoBase64(QString::fromUtf8("ñ")), "8Q==");
    EXPECT_EQ(DecodificarTextoBase64("8Q=="), QString::fromUtf8("ñ"));
    // Long results carry no line breaks.
    EXPECT_FALSE(CodificarBytesBase64(QByteArray(1000, 'x')).contains(u'\n'));
    EXPECT_EQ(CodificarBytesBase64(QByteArray(1000, 'x')).size(), 1336);
}

TEST(Base64, UnoDosYTresBytesDanCuatroCaracteres)
{
    EXPECT_EQ(CodificarTextoBase64("a").count(u'='), 2);
    EXPECT_EQ(CodificarTextoBase64("ab").count(u'='), 1);
    EXPECT_EQ(CodificarTextoBase64("abc").count(u'='), 0);
    for (const char* t : {"a", "ab", "abc"})
        EXPECT_EQ(CodificarTextoBase64(t).size(), 4);
}

TEST(Base64, CadaByteVuelveIgual)
{
    QByteArray todos;
    for (int i = 0; i < 256; ++i)
        todos.append(static_cast<char>(i));
    for (qsizetype n = 1; n <= todos.size(); n += 17) {
        const QByteArray parte = todos.left(n);
        EXPECT_EQ(DecodificarBase64Bytes(CodificarBytesBase64(parte)), parte);
    }
    EXPECT_EQ(DecodificarBase64Bytes(CodificarBytesBase64(todos)), todos);
    EXPECT_EQ(DecodificarTextoBase64(CodificarTextoBase64(QString::fromLatin1(todos))), QString::fromLatin1(todos));
}
