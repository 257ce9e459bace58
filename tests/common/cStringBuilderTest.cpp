// The string builder: growth in whole chunks, insert/remove bounds, search and trimming.
#include "NumeroError.h"
#include "common/cStringBuilder.h"
#include "platform/core/ErrorEjecucion.h"

#include <gtest/gtest.h>

namespace {


} // namespace

TEST(cStringBuilder, CreceEnBloquesEnteros)
{
    cStringBuilder sb;
    EXPECT_EQ(sb.Length(), 0);
    EXPECT_EQ(sb.Capacity(), 0);
    EXPECT_EQ(sb.ChunkSize(), 8192);
    EXPECT_EQ(sb.toString(), QString());

    sb.Append("x");
    EXPECT_EQ(sb.Capacity(), 8192);
    EXPECT_EQ(sb.toString(), "x");

    cStringBuilder grande;
    grande.Append(QString(8193, u'a'));
    EXPECT_EQ(grande.Capacity(), 16384);
    EXPECT_EQ(grande.Length(), 8193);

    grande.Append(QString());
    EXPECT_EQ(grande.Length(), 8193);

    grande.Clear();
    EXPECT_EQ(grande.Capacity(), 0);
    EXPECT_EQ(grande.Length(), 0);
    EXPECT_EQ(grande.ChunkSize(), 8192);
}

TEST(cStringBuilder, ArmaUnTextoLargoSinPerderPiezas)
{
    cStringBuilder sb;
    sb.setChunkSize(7);
    QString esperado;
    for (int i = 0; i < 500; ++i) {
        const QString pieza = QString::number(i) + u';';
        sb.Append(pieza);
        esperado += pieza;
    }
    sb.AppendNL("fin");
    esperado += "fin\r\n";
    EXPECT_EQ(sb.toString(), esperado);
    EXPECT_EQ(sb.Capacity() % 7, 0);
    EXPECT_LT(sb.Capacity() - sb.Length(), 7);
}

TEST(cStringBuilder, TheStringReemplazaSinEncoger)
{
    cStringBuilder sb;
    sb.Append(QString(9000, u'z'));
    sb.setTheString("abc");
    EXPECT_EQ(sb.toString(), "abc");
    EXPECT_EQ(sb.Capacity(), 16384);
    sb.setTheString(QString());
    EXPECT_EQ(sb.Capacity(), 0);
    EXPECT_EQ(sb.toString(), QString());
}

TEST(cStringBuilder, InsertaDentroDelContenidoOFallaConNueve)
{
    cStringBuilder sb;
    sb.Append("bc");
    sb.Insert(0, "a");
    EXPECT_EQ(sb.toString(), "abc");
    sb.Insert(3, "d");
    EXPECT_EQ(sb.toString(), "abcd");
    sb.InsertByVal(2, "-");
    EXPECT_EQ(sb.toString(), "ab-cd");

    EXPECT_EQ(numeroDe([&] { sb.Insert(6, "x"); }), 9);
    EXPECT_EQ(numeroDe([&] { sb.Insert(-1, "x"); }), 9);
    EXPECT_EQ(sb.toString(), "ab-cd");

    // A builder nearly full by a text longer than one chunk grows by as many chunks as needed.
    cStringBuilder lleno;
    lleno.Append(QString(8190, u'.'));
    lleno.Insert(4, QString(20000, u'#'));
    EXPECT_EQ(lleno.Capacity(), 8192 * 4);
    EXPECT_EQ(lleno.Length(), 28190);
    EXPECT_EQ(lleno.toString().mid(3, 3), ".##");
    EXPECT_EQ(lleno.toString().right(2), "..");
}

TEST(cStringBuilder, QuitaCaracteresYValidaLosLimites)
{
    cStringBuilder sb;
    sb.Append("abcd");
    sb.Remove(1, 2);
    EXPECT_EQ(sb.toString(), "ad");
    EXPECT_EQ(sb.Capacity(), 8192);

    EXPECT_EQ(numeroDe([&] { sb.Remove(1, 2); }), 9);
    EXPECT_EQ(numeroDe([&] { sb.Remove(-1, 1); }), 9);
    EXPECT_EQ(numeroDe([&] { sb.Remove(0, -1); }), 9);
    EXPECT_EQ(numeroDe([&] { sb.Remove(3, 0); }), 9);
    EXPECT_EQ(sb.toString(), "ad");
    sb.Remove(2, 0);
    EXPECT_EQ(sb.toString(), "ad");
}

TEST(cStringBuilder, BuscaSoloEnElContenido)
{
    cStringBuilder sb;
    sb.Append("abc");
    EXPECT_EQ(sb.Find("c"), 3);
    EXPECT_EQ(sb.Find("a", 0), 1);
    EXPECT_EQ(sb.Find("a", -5), 1);
    EXPECT_EQ(sb.Find("a", 2), 0);
    EXPECT_EQ(sb.Find("B"), 0);
    EXPECT_EQ(sb.Find("B", 1, cStringBuilder::Comparacion::Texto), 2);
    // The spare room is blanks, never part of the content.
    EXPECT_EQ(sb.Find(" "), 0);
    EXPECT_EQ(sb.Find("c "), 0);
}

TEST(cStringBuilder, HeapMinimizeDevuelveLosBloquesSobrantes)
{
    cStringBuilder sb;
    sb.Append(QString(3 * 8192, u'x'));
    EXPECT_EQ(sb.Capacity(), 3 * 8192);
    sb.Remove(0, sb.Length());
    sb.HeapMinimize();
    EXPECT_EQ(sb.Capacity(), 8192);

    cStringBuilder pocoSobrante;
    pocoSobrante.Append(QString(100, u'x'));
    pocoSobrante.HeapMinimize();
    EXPECT_EQ(pocoSobrante.Capacity(), 8192);
    EXPECT_EQ(pocoSobrante.toString(), QString(100, u'x'));
}

TEST(cStringBuilder, RechazaUnBloqueMenorQueUnCaracter)
{
    cStringBuilder sb;
    EXPECT_EQ(numeroDe([&] { sb.setChunkSize(0); }), 380);
    EXPECT_EQ(sb.ChunkSize(), 8192);
    sb.setChunkSize(1);
    sb.Append("abc");
    EXPECT_EQ(sb.Capacity(), 3);
}
