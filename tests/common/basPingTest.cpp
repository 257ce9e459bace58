// The reachability check: the address conversion and one echo to this machine only.
#include "common/basPing.h"
#include "platform/core/ErrorEjecucion.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace basPing;

namespace {

int falloDe(const QString& texto)
{
    try {
        DireccionIPv4(texto);
    } catch (const ErrorEjecucion& e) {
        return e.numero();
    }
    return 0;
}

} // namespace

TEST(basPing, ConvierteLaDireccionConElPrimerByteAbajo)
{
    EXPECT_EQ(DireccionIPv4("127.0.0.1"), 0x0100007Fu);
    EXPECT_EQ(DireccionIPv4("1.2.3.4"), 0x04030201u);
    // Only the low byte of each part counts: 300 is 44.
    EXPECT_EQ(DireccionIPv4("1.2.3.300"), 0x2C030201u);
    EXPECT_EQ(DireccionIPv4("256.0.0.1"), 0x01000000u);
    // Fewer than four parts give address 0.
    EXPECT_EQ(DireccionIPv4("127.0.1"), 0u);
    EXPECT_EQ(DireccionIPv4("localhost"), 0u);
    EXPECT_EQ(DireccionIPv4(""), 0u);
    // A fifth part, or a part that is no number, fails before anything is sent.
    EXPECT_EQ(falloDe("1.2.3.4.5"), 9);
    EXPECT_EQ(falloDe("a.0.0.1"), 13);
    EXPECT_EQ(falloDe("127..0.1"), 13);
}

TEST(basPing, LaDireccionCeroNoSeEnviaANingunLado)
{
    RespuestaEco r;
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_EQ(HacerPing("127.0.1", "test", r), -static_cast<int32_t>(Estado::DestinoIncorrecto));
    EXPECT_EQ(r.estado, Estado::DestinoIncorrecto);
    EXPECT_LT(reloj.elapsed(), 500);
}

TEST(basPing, EstaMaquinaResponde)
{
    RespuestaEco r;
    QElapsedTimer reloj;
    reloj.start();
    const int32_t resultado = HacerPing("127.0.0.1", "test", r);
    if (resultado == -static_cast<int32_t>(Estado::FalloGeneral))
        GTEST_SKIP() << "this system allows neither an ICMP datagram socket nor has a ping program";
    EXPECT_GE(resultado, 0);
    EXPECT_EQ(r.estado, Estado::Correcto);
    EXPECT_EQ(static_cast<uint32_t>(resultado), r.tiempoRespuesta);
    EXPECT_EQ(r.direccion, 0x0100007Fu);
    EXPECT_TRUE(r.datos.isEmpty() || r.datos == "test");
    EXPECT_LT(reloj.elapsed(), 4500);
}

TEST(basPing, SinSocketUsaElProgramaPingConListaDeArgumentos)
{
    // A stand-in for the ping program that records its arguments and answers like it.
    QTemporaryDir dir;
    const QString args = dir.filePath("args.txt");
    QFile script(dir.filePath("ping"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QString("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n"
                         "echo '64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=1.6 ms'\nexit 0\n")
                     .arg(args)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toUtf8() + ":" + path);
    RespuestaEco r;
    const int32_t resultado = HacerPing("127.0.0.01", "test", r);
    qputenv("PATH", path);
    if (!QFile::exists(args))
        GTEST_SKIP() << "the ICMP datagram socket answered; the program was not needed";
    EXPECT_EQ(resultado, 2);
    EXPECT_EQ(r.estado, Estado::Correcto);
    QFile f(args);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The address is rebuilt from its four numbers, never passed on as the caller wrote it.
    EXPECT_EQ(f.readAll(), QByteArray("-c1\n-W2\n127.0.0.1\n"));
}
