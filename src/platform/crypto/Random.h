// The program's source of random bytes (salts, keys, nonces, GUIDs): the operating system's
// generator through libsodium.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace crypto {

QByteArray random(int bytes);
// A uniform number in [0, limite).
uint32_t randomMenorQue(uint32_t limite);

// Prepares libsodium once; every function of this layer calls it.
void iniciar();

} // namespace crypto
