// Reachability check: one ICMP echo to an IPv4 address, answering the reply time in
// milliseconds or minus the failure status. The multi-farm exchange asks it before it starts.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace basPing {

// The failure statuses, numbered as the callers and the logs have always known them.
namespace Estado {
constexpr uint32_t Correcto = 0;
constexpr uint32_t RedInalcanzable = 11002;
constexpr uint32_t HostInalcanzable = 11003;
constexpr uint32_t TiempoAgotado = 11010;
constexpr uint32_t DestinoIncorrecto = 11018;
constexpr uint32_t FalloGeneral = 11050;   // neither the ICMP socket nor the ping program could be used
}

// What came back: the status, the round-trip time and up to 250 bytes of echoed data.
struct RespuestaEco {
    uint32_t direccion = 0;
    uint32_t estado = 0;
    uint32_t tiempoRespuesta = 0;
    QByteArray datos;
};

constexpr int TiempoEsperaMs = 2000;

// The address text ("a.b.c.d") as the 32-bit address whose lowest byte is the first part.
// More than four parts raise 9; fewer than four give 0; a part that is not a number raises 13;
// only the low byte of each part counts (300 is 44).
uint32_t DireccionIPv4(const QString& texto);

// Sends one echo with the data (8-bit code page) and waits up to 2000 ms. Address 0 (fewer
// than four parts) is not sent anywhere: it answers minus DestinoIncorrecto.
int32_t HacerPing(const QString& direccion, const QString& datos, RespuestaEco& respuesta);

} // namespace basPing
