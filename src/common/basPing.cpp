#include "common/basPing.h"

#include "platform/core/Cp1252.h"
#include "platform/core/ErrorEjecucion.h"
#include "platform/core/Variant.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <cmath>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

namespace basPing {

namespace {

constexpr int DatosMaximos = 250;

struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

uint32_t estadoDeErrno(int e)
{
    if (e == ENETUNREACH)
        return Estado::RedInalcanzable;
    if (e == EHOSTUNREACH || e == ECONNREFUSED)
        return Estado::HostInalcanzable;
    return Estado::FalloGeneral;
}

// An unprivileged ICMP datagram socket; nothing when the system does not allow one.
std::optional<int32_t> porSocket(const uint8_t bytes[4], const QByteArray& datos, RespuestaEco& respuesta)
{
    Descriptor s{::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP)};
    if (s.fd < 0)
        return std::nullopt;

    static uint16_t secuencia = 0;
    const uint16_t miSecuencia = ++secuencia;
    QByteArray paquete(sizeof(icmphdr), '\0');
    auto* cabecera = reinterpret_cast<icmphdr*>(paquete.data());
    cabecera->type = ICMP_ECHO;
    cabecera->code = 0;
    cabecera->un.echo.sequence = htons(miSecuencia);   // id and checksum: the kernel's
    paquete += datos;

    sockaddr_in destino{};
    destino.sin_family = AF_INET;
    std::memcpy(&destino.sin_addr.s_addr, bytes, 4);

    QElapsedTimer reloj;
    reloj.start();
    if (::sendto(s.fd, paquete.constData(), static_cast<size_t>(paquete.size()), 0,
                 reinterpret_cast<const sockaddr*>(&destino), sizeof destino) < 0) {
        respuesta.estado = estadoDeErrno(errno);
        return -static_cast<int32_t>(respuesta.estado);
    }
    char buffer[sizeof(icmphdr) + 1024];
    for (;;) {
        const qint64 resta = TiempoEsperaMs - reloj.elapsed();
        pollfd p{s.fd, POLLIN, 0};
        const int listo = resta > 0 ? ::poll(&p, 1, static_cast<int>(resta)) : 0;
        if (listo < 0 && errno == EINTR)
            continue;
        if (listo <= 0) {
            respuesta.estado = Estado::TiempoAgotado;
            return -static_cast<int32_t>(respuesta.estado);
        }
        const ssize_t leidos = ::recv(s.fd, buffer, sizeof buffer, 0);
        if (leidos < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            respuesta.estado = estadoDeErrno(errno);
            return -static_cast<int32_t>(respuesta.estado);
        }
        if (leidos < static_cast<ssize_t>(sizeof(icmphdr)))
            continue;
        icmphdr r;
        std::memcpy(&r, buffer, sizeof r);
        if (r.type != ICMP_ECHOREPLY || ntohs(r.un.echo.sequence) != miSecuencia)
            continue;
        respuesta.estado = Estado::Correcto;
        respuesta.tiempoRespuesta = static_cast<uint32_t>(reloj.elapsed());
        const qsizetype cuantos = std::min<qsizetype>(leidos - static_cast<ssize_t>(sizeof(icmphdr)), DatosMaximos);
        respuesta.datos = QByteArray(buffer + sizeof(icmphdr), cuantos);
        return static_cast<int32_t>(respuesta.tiempoRespuesta);
    }
}

// The system's ping program, with an argument list: the address it gets is the one rebuilt
// from the four numbers, never the caller's text.
int32_t porPrograma(const uint8_t bytes[4], RespuestaEco& respuesta)
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("ping"));
    if (programa.isEmpty()) {
        respuesta.estado = Estado::FalloGeneral;
        return -static_cast<int32_t>(respuesta.estado);
    }
    const QString host = QStringLiteral("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
    QProcess ping;
    ping.start(programa, {QStringLiteral("-c1"), QStringLiteral("-W2"), host});
    if (!ping.waitForStarted(TiempoEsperaMs) || !ping.waitForFinished(TiempoEsperaMs + 2000)) {
        ping.kill();
        ping.waitForFinished(500);
        respuesta.estado = ping.state() == QProcess::NotRunning && ping.error() == QProcess::FailedToStart
                               ? Estado::FalloGeneral
                               : Estado::TiempoAgotado;
        return -static_cast<int32_t>(respuesta.estado);
    }
    if (ping.exitStatus() != QProcess::NormalExit || ping.exitCode() != 0) {
        respuesta.estado = ping.exitCode() == 1 ? Estado::TiempoAgotado : Estado::FalloGeneral;
        return -static_cast<int32_t>(respuesta.estado);
    }
    static const QRegularExpression tiempo(QStringLiteral("time[=<]([0-9.]+)"));
    const auto m = tiempo.match(QString::fromLocal8Bit(ping.readAllStandardOutput()));
    respuesta.estado = Estado::Correcto;
    respuesta.tiempoRespuesta = m.hasMatch() ? static_cast<uint32_t>(std::lround(m.captured(1).toDouble())) : 0;
    return static_cast<int32_t>(respuesta.tiempoRespuesta);
}

} // namespace

uint32_t DireccionIPv4(const QString& texto)
{
    const QStringList partes = texto.split(u'.');
    if (partes.size() > 4)
        throw ErrorEjecucion(NumError::IndiceFueraDeRango, QStringLiteral("Subíndice fuera del intervalo"));
    if (partes.size() < 4)
        return 0;
    uint32_t direccion = 0;
    for (int i = 3; i >= 0; --i) {
        const uint32_t byte = static_cast<uint32_t>(Variant(partes[i]).toInt32()) & 0xFF;
        direccion = (direccion << 8) | byte;
    }
    return direccion;
}

int32_t HacerPing(const QString& direccion, const QString& datos, RespuestaEco& respuesta)
{
    const uint32_t ip = DireccionIPv4(direccion);
    respuesta = RespuestaEco{};
    respuesta.direccion = ip;
    if (ip == 0) {
        // Address 0 would reach this very machine on Linux: it is no destination.
        respuesta.estado = Estado::DestinoIncorrecto;
        return -static_cast<int32_t>(respuesta.estado);
    }
    const uint8_t bytes[4] = {static_cast<uint8_t>(ip & 0xFF), static_cast<uint8_t>((ip >> 8) & 0xFF),
                              static_cast<uint8_t>((ip >> 16) & 0xFF), static_cast<uint8_t>(ip >> 24)};
    const QByteArray carga = Cp1252::codificar(datos);
    if (const auto r = porSocket(bytes, carga, respuesta))
        return *r;
    return porPrograma(bytes, respuesta);
}

} // namespace basPing
