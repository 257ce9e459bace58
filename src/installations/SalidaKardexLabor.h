// The supplies-inventory exit that every stored labour row makes of the element it used. The
// supplies inventory registers how an exit is recorded; until it does, a farm that records its
// inventory movements is told that the labour was stored without its exit, and a farm that does
// not record them needs nothing.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace SalidaKardexLabor {

// Exit motive of the supplies that a labour uses.
constexpr int32_t MotivoLabor = 8;

// Records an exit; false with the reason in `error` (empty when the refusal already showed its
// own message).
using Crear = std::function<bool(int32_t elemento, const QString& fecha, int32_t motivo, double cantidad, int32_t cuenta,
                                 int32_t animal, const QString& usuario, QString& error)>;

void registrar(Crear crear);

bool CrearSalidaKardexDesdeElementos(int32_t elemento, const QString& fecha, int32_t motivo, double cantidad,
                                     int32_t cuenta, int32_t animal, const QString& usuario, QString& error);

} // namespace SalidaKardexLabor
